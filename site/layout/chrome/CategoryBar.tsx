import { useEffect, useRef } from "react";
import { categories } from "../../catalogue/categories";
import { CategoryLink } from "./CategoryLink";
import { ChevronIcon } from "./icons";
import { categoryIcon } from "./navigationRules";
import { centeredScrollStart } from "./scrollEdges";
import { useScrollEdges } from "./useScrollEdges";

// Share of the visible strip that one press of a scroll arrow moves.
const scrollStep = 0.8;

export function CategoryBar({ pathname }: { pathname: string }) {
  const scrollerRef = useRef<HTMLDivElement>(null);
  const { canScrollBack, canScrollForward } = useScrollEdges(scrollerRef);
  const hasCentered = useRef(false);

  // Keeps the active category in view when the page changes.
  useEffect(() => {
    const scroller = scrollerRef.current;
    const active = scroller?.querySelector<HTMLElement>(".category-link.is-active");
    if (!scroller || !active) return;
    scroller.scrollTo({
      left: centeredScrollStart(active.offsetLeft, active.offsetWidth, scroller.clientWidth),
      behavior: hasCentered.current ? "smooth" : "auto",
    });
    hasCentered.current = true;
  }, [pathname]);

  const scrollByStep = (direction: -1 | 1) => {
    const scroller = scrollerRef.current;
    scroller?.scrollBy({ left: direction * scroller.clientWidth * scrollStep, behavior: "smooth" });
  };

  const classes = ["category-bar", canScrollBack && "can-scroll-back", canScrollForward && "can-scroll-forward"];
  return (
    <nav className={classes.filter(Boolean).join(" ")} aria-label="Category navigation">
      <div className="category-bar-scroller" ref={scrollerRef}>
        <ul className="category-bar-list">
          {categories.map((category) => (
            <li key={category.slug}>
              <CategoryLink category={category} pathname={pathname} className="category-link">
                <span className="category-link-icon" aria-hidden="true">
                  {categoryIcon(category)}
                </span>
                {category.name}
              </CategoryLink>
            </li>
          ))}
        </ul>
      </div>
      {/* Pointer conveniences only: keyboard focus scrolls the links into view by itself. */}
      <button type="button" className="category-bar-arrow is-back" tabIndex={-1} aria-hidden="true" onClick={() => scrollByStep(-1)}>
        <ChevronIcon direction="back" />
      </button>
      <button type="button" className="category-bar-arrow is-forward" tabIndex={-1} aria-hidden="true" onClick={() => scrollByStep(1)}>
        <ChevronIcon direction="forward" />
      </button>
    </nav>
  );
}
