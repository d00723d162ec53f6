import type { CSSProperties } from "react";

/** Hands a category colour to the style sheet as `--category-color`, which tints and dots read. */
export function categoryColorStyle(color: string): CSSProperties {
  return { "--category-color": color } as CSSProperties;
}
