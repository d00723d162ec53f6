import { categories } from "../catalogue/categories";
import { findCategory, findCategoryOfTool } from "../catalogue/lookups";
import type { Category, Tool } from "../catalogue/types";

export interface RelatedTool {
  readonly tool: Tool;
  /** The category listing the tool, for its name, colour and the tool's route. */
  readonly category: Category;
}

/** What a tool page's frame shows besides the page's own title, description and workspace. */
export interface ToolContext {
  readonly category: Category;
  /** Second path segment, or "" when the path has none. */
  readonly toolSlug: string;
  readonly relatedTools: readonly RelatedTool[];
  /** The entry to add to the recently used tools, or undefined when there is no tool slug. */
  readonly recentEntry: string | undefined;
}

const maxRelatedTools = 4;

export function toolContext(pathname: string): ToolContext {
  const [categorySlug = "", toolSlug = ""] = pathname.split("/").filter((segment) => segment !== "");
  const category = findCategory(categorySlug) ?? findCategoryOfTool(toolSlug) ?? firstCategory();
  return {
    category,
    toolSlug,
    relatedTools: relatedTools(category, toolSlug),
    recentEntry: toolSlug === "" ? undefined : `${category.slug}/${toolSlug}`,
  };
}

/**
 * The tools following this one in its category, wrapping around to the start (or the first
 * tools, for a page its category does not list), topped up with the first tool of every other
 * category.
 */
function relatedTools(category: Category, toolSlug: string): readonly RelatedTool[] {
  const { tools } = category;
  const position = tools.findIndex((tool) => tool.slug === toolSlug);
  const followingTools = position === -1 ? tools : [...tools.slice(position + 1), ...tools.slice(0, position)];
  const sameCategory = followingTools.map((tool) => ({ tool, category }));
  const otherCategories = categories
    .filter((other) => other !== category)
    .flatMap((other) => other.tools.slice(0, 1).map((tool) => ({ tool, category: other })));
  return [...sameCategory, ...otherCategories].slice(0, maxRelatedTools);
}

function firstCategory(): Category {
  const [first] = categories;
  if (first === undefined) throw new Error("The catalogue lists no category");
  return first;
}
