import { findPageRoute } from "../routeRegistry";

export const siteName = "Pocket Bench";

export const notFoundTitle = "Page Not Found";

export function documentTitle(pathname: string): string {
  return `${findPageRoute(pathname)?.title ?? notFoundTitle} | ${siteName}`;
}
