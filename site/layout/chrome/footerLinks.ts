import { categories } from "../../catalogue/categories";
import { categoryPath } from "../../catalogue/paths";

export interface FooterLink {
  readonly label: string;
  readonly to: string;
}

export const quickLinks: readonly FooterLink[] = [
  { label: "Home", to: "/" },
  { label: "Search Tools", to: "/search" },
  { label: "Contact", to: "/contact" },
  { label: "About", to: "/about" },
];

const popularCategoryNames = ["Image Editors", "PDF Converters", "Code Formatters", "Calculators"];

function categoryLink(name: string): FooterLink {
  const category = categories.find((candidate) => candidate.name === name);
  if (!category) throw new Error(`The footer names the category "${name}", which the catalogue lacks`);
  return { label: category.name, to: categoryPath(category) };
}

/** Category pages, named as in the catalogue. */
export const popularLinks: readonly FooterLink[] = popularCategoryNames.map(categoryLink);
