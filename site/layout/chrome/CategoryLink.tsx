import type { ReactNode } from "react";
import { Link } from "react-router";
import { categoryPath, withoutTrailingSlash } from "../../catalogue/paths";
import type { Category } from "../../catalogue/types";
import { categoryColorStyle } from "../../frame/categoryColorStyle";
import { isCategoryActive } from "./navigationRules";

interface CategoryLinkProps {
  readonly category: Category;
  readonly pathname: string;
  readonly className: string;
  readonly onNavigate?: () => void;
  readonly children: ReactNode;
}

/** A link to a category page, marked active on that page and every page below it. */
export function CategoryLink({ category, pathname, className, onNavigate, children }: CategoryLinkProps) {
  const path = categoryPath(category);
  const active = isCategoryActive(pathname, category);
  const current = withoutTrailingSlash(pathname) === path ? "page" : "true";
  return (
    <Link
      to={path}
      className={active ? `${className} is-active` : className}
      aria-current={active ? current : undefined}
      style={categoryColorStyle(category.color)}
      onClick={onNavigate}
    >
      {children}
    </Link>
  );
}
