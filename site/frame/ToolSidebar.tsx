import { useEffect } from "react";
import { Link } from "react-router";
import { toolPath } from "../catalogue/paths";
import type { Category } from "../catalogue/types";
import { useSidebar } from "../layout/state/SidebarProvider";
import { classNames } from "./classNames";

interface ToolSidebarProps {
  readonly category: Category;
  readonly pathname: string;
}

/** The category's tools beside the page; on a narrow window an overlay opened from the header. */
export function ToolSidebar({ category, pathname }: ToolSidebarProps) {
  const { isOpen, close } = useSidebar();
  useEffect(() => close(), [pathname, close]);
  useEscapeKey(close);

  return (
    <>
      {isOpen && <div className="tool-sidebar-backdrop" onClick={close} aria-hidden="true" />}
      <nav className={classNames("tool-sidebar", isOpen && "open")} aria-label={`${category.name} tools navigation`}>
        <div className="tool-sidebar-header">
          <span className="tool-sidebar-title">{category.name}</span>
          <button type="button" className="tool-sidebar-close" aria-label="Close Sidebar" onClick={close}>
            ✕
          </button>
        </div>
        <ul className="tool-sidebar-links">
          {category.tools.map((tool) => {
            const route = toolPath(category, tool);
            const active = route === pathname;
            return (
              <li key={tool.slug}>
                <Link to={route} className={active ? "active" : undefined} aria-current={active ? "page" : undefined}>
                  {tool.name}
                </Link>
              </li>
            );
          })}
        </ul>
      </nav>
    </>
  );
}

function useEscapeKey(onEscape: () => void): void {
  useEffect(() => {
    const handleKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") onEscape();
    };
    document.addEventListener("keydown", handleKey);
    return () => document.removeEventListener("keydown", handleKey);
  }, [onEscape]);
}
