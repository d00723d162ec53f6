/**
 * Category colour tokens: CSS custom properties with the same value in the light and the dark
 * theme. `--cat-blog` is defined for the style sheet although no category uses it.
 */
export const categoryColorTokens = {
  "--cat-pdf": "#dc2626",
  "--cat-text": "#10b981",
  "--cat-math": "#6366f1",
  "--cat-colors": "#ec4899",
  "--cat-numbers": "#f59e0b",
  "--cat-datetime": "#3b82f6",
  "--cat-images": "#f97316",
  "--cat-random": "#a855f7",
  "--cat-files": "#14b8a6",
  "--cat-programming": "#ef4444",
  "--cat-videos": "#d946ef",
  "--cat-finance": "#059669",
  "--cat-blog": "#06b6d4",
} as const;

export type CategoryColorToken = keyof typeof categoryColorTokens;

/** A category's colour as a style value, for example `var(--cat-text)`. */
export type CategoryColor = `var(${CategoryColorToken})`;
