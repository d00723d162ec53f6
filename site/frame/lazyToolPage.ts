import { lazy, type LazyExoticComponent, type ComponentType } from "react";
import type { ToolDeclaration } from "../tools/toolDeclaration";

const pagesByRoute = new Map<string, LazyExoticComponent<ComponentType>>();

/** The tool's page as a lazy component, made once per route so React keeps its loaded state. */
export function lazyToolPage(tool: ToolDeclaration): LazyExoticComponent<ComponentType> | undefined {
  const loadPage = tool.page;
  if (!loadPage) return undefined;
  let page = pagesByRoute.get(tool.route);
  if (!page) {
    page = lazy(loadPage);
    pagesByRoute.set(tool.route, page);
  }
  return page;
}
