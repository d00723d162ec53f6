import type { CategoryColor } from "./colorTokens";

export interface Tool {
  readonly name: string;
  /** Second path segment of the tool's route; unique across the whole catalogue. */
  readonly slug: string;
  readonly description: string;
  readonly icon: string;
}

export interface Category {
  readonly name: string;
  /** First path segment of the category's routes. */
  readonly slug: string;
  readonly icon: string;
  readonly color: CategoryColor;
  readonly tools: readonly Tool[];
}
