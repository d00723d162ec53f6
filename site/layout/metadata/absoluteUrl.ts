import { siteSettings } from "../../siteSettings";

/** A site path ("/text-tools") as a full address under the site's base web address. */
export function absoluteUrl(path: string): string {
  return `${siteSettings.baseUrl}${path}`;
}
