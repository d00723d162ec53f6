import type { ReactNode, Ref } from "react";
import { Link } from "react-router";
import { categoryPath } from "../catalogue/paths";
import type { Category } from "../catalogue/types";

interface ToolHeaderProps {
  readonly category: Category;
  readonly toolName: string;
  readonly toolDescription: string;
  readonly headerRight?: ReactNode;
  /** The element at the right of the title that `ToolHeaderRight` fills. */
  readonly headerRightRef: Ref<HTMLDivElement>;
}

export function ToolHeader({ category, toolName, toolDescription, headerRight, headerRightRef }: ToolHeaderProps) {
  return (
    <header className="tool-header">
      <div className="tool-header-main">
        <nav className="breadcrumb" aria-label="Breadcrumb">
          <ol>
            <li>
              <Link to="/">Home</Link>
            </li>
            <li>
              <BreadcrumbSeparator />
              <Link to={categoryPath(category)}>{category.name}</Link>
            </li>
            <li>
              <BreadcrumbSeparator />
              <span aria-current="page">{toolName}</span>
            </li>
          </ol>
        </nav>
        <h1 className="tool-title">{toolName}</h1>
        {toolDescription && <p className="tool-description">{toolDescription}</p>}
      </div>
      {/* With content here the header splits into two columns; an empty one is hidden. */}
      {headerRight !== undefined && <div className="tool-header-right">{headerRight}</div>}
      <div className="tool-header-right" ref={headerRightRef} />
    </header>
  );
}

function BreadcrumbSeparator() {
  return (
    <span className="breadcrumb-separator" aria-hidden="true">
      ›
    </span>
  );
}
