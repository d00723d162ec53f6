import { categories } from "./categories";
import type { Category, Tool } from "./types";

export function findCategory(categorySlug: string): Category | undefined {
  return categories.find((category) => category.slug === categorySlug);
}

/** The category listing the tool; tool slugs are unique across categories. */
export function findCategoryOfTool(toolSlug: string): Category | undefined {
  return categories.find((category) => category.tools.some((tool) => tool.slug === toolSlug));
}

export function findTool(category: Category, toolSlug: string): Tool | undefined {
  return category.tools.find((tool) => tool.slug === toolSlug);
}
