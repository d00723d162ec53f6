import { findCategory, findTool } from "../../catalogue/lookups";
import type { ListedTool } from "./homeGroups";

/**
 * The recently used tools that the catalogue lists, most recent first. Entries
 * ("category-slug/tool-slug") whose category or tool is missing are left out.
 */
export function recentToolCards(recentTools: readonly string[]): readonly ListedTool[] {
  return recentTools.flatMap((entry) => {
    const [categorySlug = "", toolSlug = ""] = entry.split("/");
    const category = findCategory(categorySlug);
    const tool = category && findTool(category, toolSlug);
    return category && tool ? [{ category, tool }] : [];
  });
}
