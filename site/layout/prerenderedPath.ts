import { withoutTrailingSlash } from "../catalogue/paths";

/**
 * The content server answers an unknown path with the home page's HTML. The document records
 * the path it was pre-rendered for, so the client can tell whether the markup belongs to the
 * address it is showing: only then can it hydrate; otherwise it renders afresh.
 */
export const prerenderedPathAttribute = "data-prerendered-path";

export function isPrerenderedFor(prerenderedPath: string | null, pathname: string): boolean {
  return prerenderedPath !== null && withoutTrailingSlash(prerenderedPath) === withoutTrailingSlash(pathname);
}
