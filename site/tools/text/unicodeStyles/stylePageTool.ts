import type { ToolDeclaration, ToolPageModule } from "../../toolDeclaration";
import type { StylePageTexts } from "./stylePages";

/** The declaration of a page built on the style engine, from its texts and its own page module. */
export function stylePageTool(texts: StylePageTexts, page: () => Promise<ToolPageModule>): ToolDeclaration {
  return { route: texts.route, title: texts.title, description: texts.description, page };
}
