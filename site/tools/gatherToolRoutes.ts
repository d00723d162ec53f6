import { toolPath } from "../catalogue/paths";
import type { Category } from "../catalogue/types";
import type { ToolDeclaration } from "./toolDeclaration";

/**
 * One declaration per tool page: catalogue tools in catalogue order, then the unlisted pages.
 * A built tool's own declaration replaces the one made from the catalogue or the unlisted list;
 * a declaration for a route that neither knows is a mistake and throws.
 */
export function gatherToolRoutes(
  categories: readonly Category[],
  unlistedPages: readonly { readonly route: string; readonly title: string }[],
  builtTools: readonly ToolDeclaration[],
): ToolDeclaration[] {
  const listed = categories.flatMap((category) =>
    category.tools.map((tool) => ({
      route: toolPath(category, tool),
      title: tool.name,
      description: tool.description,
    })),
  );
  const byRoute = new Map<string, ToolDeclaration>();
  for (const declaration of [...listed, ...unlistedPages]) {
    if (byRoute.has(declaration.route)) {
      throw new Error(`Tool route listed twice: ${declaration.route}`);
    }
    byRoute.set(declaration.route, declaration);
  }
  for (const tool of builtTools) {
    if (!byRoute.has(tool.route)) {
      throw new Error(`Tool declared for a route that is neither in the catalogue nor unlisted: ${tool.route}`);
    }
    byRoute.set(tool.route, tool);
  }
  return [...byRoute.values()];
}
