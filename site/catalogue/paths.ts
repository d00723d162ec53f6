import type { Category, Tool } from "./types";

export function categoryPath(category: Category): string {
  return `/${category.slug}`;
}

export function toolPath(category: Category, tool: Tool): string {
  return `/${category.slug}/${tool.slug}`;
}

/** A route path without its trailing "/", which the content server ignores ("/text-tools/"). */
export function withoutTrailingSlash(pathname: string): string {
  return pathname.length > 1 && pathname.endsWith("/") ? pathname.slice(0, -1) : pathname;
}
