import { categoryColorTokens } from "../catalogue/colorTokens";

const rootRule = `:root{${Object.entries(categoryColorTokens)
  .map(([token, value]) => `${token}:${value}`)
  .join(";")}}`;

/** Declares the category colour tokens that the style sheet refers to. */
export function CategoryColorStyle() {
  return <style>{rootRule}</style>;
}
