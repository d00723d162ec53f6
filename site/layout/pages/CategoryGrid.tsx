import { Link } from "react-router";
import { categories } from "../../catalogue/categories";
import { categoryPath, toolPath } from "../../catalogue/paths";
import type { Category } from "../../catalogue/types";
import { categoryColorStyle } from "../../frame/categoryColorStyle";
import { toolCountText } from "./searchPageText";

/** Where a category card leads: straight to the category's first tool. */
function firstToolPath(category: Category): string {
  const [first] = category.tools;
  return first ? toolPath(category, first) : categoryPath(category);
}

/** "Browse Categories": one card per category, leading to its first tool. */
export function CategoryGrid() {
  return (
    <section className="search-section" aria-labelledby="browse-categories-heading">
      <h2 id="browse-categories-heading" className="page-eyebrow">
        Browse Categories
      </h2>
      <div className="category-grid">
        {categories.map((category) => (
          <Link key={category.slug} to={firstToolPath(category)} className="category-card" style={categoryColorStyle(category.color)}>
            <span className="category-card-icon" aria-hidden="true">
              {category.icon}
            </span>
            <span className="category-card-name">{category.name}</span>
            <span className="category-card-count">{toolCountText(category.tools.length)}</span>
          </Link>
        ))}
      </div>
    </section>
  );
}
