import { useRef, type RefObject } from "react";
import { Link } from "react-router";
import { categories } from "../../catalogue/categories";
import { CategoryLink } from "./CategoryLink";
import { CloseIcon } from "./icons";
import { SiteLogo } from "./SiteLogo";
import { useDrawerBehaviour } from "./useDrawerBehaviour";

export const navigationDrawerId = "navigation-drawer";

interface NavigationDrawerProps {
  readonly open: boolean;
  readonly onClose: () => void;
  readonly pathname: string;
  /** The button that opened the drawer, which gets the focus back. */
  readonly opener: RefObject<HTMLElement | null>;
}

export function NavigationDrawer({ open, onClose, pathname, opener }: NavigationDrawerProps) {
  const drawer = useRef<HTMLDivElement>(null);
  const closeButton = useRef<HTMLButtonElement>(null);
  useDrawerBehaviour(open, onClose, { firstFocus: closeButton, opener, drawer });

  return (
    <div className={open ? "navigation-drawer-layer is-open" : "navigation-drawer-layer"}>
      <div className="navigation-drawer-backdrop" onClick={onClose} aria-hidden="true" />
      <div
        ref={drawer}
        id={navigationDrawerId}
        className="navigation-drawer"
        role="dialog"
        aria-modal="true"
        aria-labelledby="navigation-drawer-heading"
      >
        <div className="navigation-drawer-top">
          <SiteLogo onNavigate={onClose} />
          <button
            ref={closeButton}
            type="button"
            className="header-icon-button"
            aria-label="Close navigation menu"
            title="Close navigation menu"
            onClick={onClose}
          >
            <CloseIcon />
          </button>
        </div>
        <h2 id="navigation-drawer-heading" className="navigation-drawer-heading">
          Browse Categories
        </h2>
        <ul className="navigation-drawer-list">
          {categories.map((category) => (
            <li key={category.slug}>
              <CategoryLink category={category} pathname={pathname} className="drawer-category-link" onNavigate={onClose}>
                <span className="drawer-category-dot" aria-hidden="true" />
                <span className="drawer-category-name">{category.name}</span>
                <span className="drawer-category-arrow" aria-hidden="true">
                  →
                </span>
              </CategoryLink>
            </li>
          ))}
        </ul>
        <Link to="/" className="navigation-drawer-all" onClick={onClose}>
          ← All Tools
        </Link>
      </div>
    </div>
  );
}
