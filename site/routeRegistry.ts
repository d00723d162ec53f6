import { categories } from "./catalogue/categories";
import { categoryPath, withoutTrailingSlash } from "./catalogue/paths";
import { gatherToolRoutes } from "./tools/gatherToolRoutes";
import { colourTools } from "./tools/colour/index";
import { dateTimeTools } from "./tools/datetime/index";
import { devTools } from "./tools/dev/index";
import { fileTools } from "./tools/files/index";
import { financeTools } from "./tools/finance/index";
import { imageTools } from "./tools/image/index";
import { legalTools } from "./tools/legal/index";
import { mathTools } from "./tools/math/index";
import { mediaTools } from "./tools/media/index";
import { pdfTools } from "./tools/pdf/index";
import { randomTools } from "./tools/random/index";
import { textTools } from "./tools/text/index";
import { webTools } from "./tools/web/index";
import type { ToolDeclaration } from "./tools/toolDeclaration";
import { unlistedToolPages } from "./tools/unlistedToolPages";

/**
 * The one list of the site's pages. The router's prerender list, the page titles, the tool page
 * lookups and the browser smoke test all read it.
 */

export interface PageRoute {
  readonly path: string;
  readonly title: string;
}

/** One list per tool family, each holding its folders' `tool.ts` declarations. */
const builtTools: readonly ToolDeclaration[] = [
  ...textTools,
  ...mathTools,
  ...colourTools,
  ...randomTools,
  ...imageTools,
  ...pdfTools,
  ...mediaTools,
  ...devTools,
  ...financeTools,
  ...dateTimeTools,
  ...fileTools,
  ...webTools,
  ...legalTools,
];

export const toolRoutes: readonly ToolDeclaration[] = gatherToolRoutes(categories, unlistedToolPages, builtTools);

export const pageRoutes: readonly PageRoute[] = [
  { path: "/", title: "Free Online Tools" },
  { path: "/search", title: "Search" },
  { path: "/contact", title: "Contact Us" },
  { path: "/about", title: "About" },
  { path: "/open", title: "Open Files" },
  ...categories.map((category) => ({ path: categoryPath(category), title: category.name })),
  ...toolRoutes.map((tool) => ({ path: tool.route, title: tool.title })),
];

export const routePaths: readonly string[] = pageRoutes.map((page) => page.path);

/** Pre-rendered to "/404.html" for web servers that answer unknown paths with it. */
export const notFoundPath = "/404";

export const prerenderPaths: readonly string[] = [...routePaths, notFoundPath];

const pagesByPath = new Map(pageRoutes.map((page) => [page.path, page]));
const toolsByRoute = new Map(toolRoutes.map((tool) => [tool.route, tool]));

/** The page at a path, ignoring one trailing "/" as the content server does. */
export function findPageRoute(pathname: string): PageRoute | undefined {
  return pagesByPath.get(withoutTrailingSlash(pathname));
}

export function findToolRoute(categorySlug: string, toolSlug: string): ToolDeclaration | undefined {
  return toolsByRoute.get(`/${categorySlug}/${toolSlug}`);
}
