import { findCategory } from "../../catalogue/lookups";
import { withoutTrailingSlash } from "../../catalogue/paths";
import type { Category } from "../../catalogue/types";

export interface HeaderButtons {
  readonly back: boolean;
  readonly sidebarToggle: boolean;
}

const fallbackCategoryIcon = "🔧";

/**
 * Every page but home can go back; only tool pages of a catalogue category have a sidebar to toggle
 * (unlisted tools under a prefix that is no category have none).
 */
export function headerButtonsFor(pathname: string): HeaderButtons {
  const path = withoutTrailingSlash(pathname);
  const segments = path.split("/").filter((segment) => segment !== "");
  return {
    back: path !== "/",
    sidebarToggle: segments.length >= 2 && findCategory(segments[0] ?? "") !== undefined,
  };
}

/** A category is active on its own page and on every page whose path mentions it. */
export function isCategoryActive(pathname: string, category: Category): boolean {
  return pathname.includes(`/${category.slug}`);
}

export function categoryIcon(category: Category): string {
  return category.icon || fallbackCategoryIcon;
}
