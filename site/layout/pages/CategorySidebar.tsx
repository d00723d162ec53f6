import { useEffect, useRef } from "react";
import { Link } from "react-router";
import { categories } from "../../catalogue/categories";
import { categoryPath } from "../../catalogue/paths";
import type { Category } from "../../catalogue/types";
import { categoryColorStyle } from "../../frame/categoryColorStyle";

/** Every category with its tool count; the one shown is marked. */
export function CategorySidebar({ current }: { current: Category }) {
  const sidebarRef = useRef<HTMLElement>(null);
  useEffect(() => {
    const active = sidebarRef.current?.querySelector<HTMLElement>('[aria-current="page"]');
    if (sidebarRef.current && active) revealWithin(sidebarRef.current, active);
  }, [current]);

  return (
    <aside ref={sidebarRef} className="category-sidebar" aria-label="Categories navigation">
      <h2 className="category-sidebar-title">Categories</h2>
      <ul className="category-sidebar-list">
        {categories.map((category) => {
          const active = category === current;
          return (
            <li key={category.slug}>
              <Link
                to={categoryPath(category)}
                className={active ? "category-sidebar-link active" : "category-sidebar-link"}
                aria-current={active ? "page" : undefined}
                style={categoryColorStyle(category.color)}
              >
                <span className="category-sidebar-icon" aria-hidden="true">
                  {category.icon}
                </span>
                <span className="category-sidebar-name">{category.name}</span>
                <span className="category-sidebar-count">{category.tools.length}</span>
              </Link>
            </li>
          );
        })}
      </ul>
    </aside>
  );
}

/**
 * Scrolls the list (a column, or a row of chips on narrow windows) so that the element sits in
 * its middle, without moving the page itself.
 */
function revealWithin(scroller: HTMLElement, element: HTMLElement): void {
  const outer = scroller.getBoundingClientRect();
  const inner = element.getBoundingClientRect();
  scroller.scrollLeft += inner.left - outer.left - (scroller.clientWidth - inner.width) / 2;
  scroller.scrollTop += inner.top - outer.top - (scroller.clientHeight - inner.height) / 2;
}
