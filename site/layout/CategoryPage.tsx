import { Link, useParams } from "react-router";
import { findCategory } from "../catalogue/lookups";
import { categoryColorStyle } from "../frame/categoryColorStyle";
import { NotFound } from "./NotFound";
import { CategorySidebar } from "./pages/CategorySidebar";
import { ToolCard } from "./pages/ToolCard";

const cardDelayStep = 30;

export default function CategoryPage() {
  const category = findCategory(useParams().category ?? "");
  if (!category) return <NotFound />;
  return (
    <div className="category-page" style={categoryColorStyle(category.color)}>
      <CategorySidebar current={category} />
      <div className="page category-content">
        <nav className="breadcrumb" aria-label="Breadcrumb">
          <ol>
            <li>
              <Link to="/">Home</Link>
            </li>
            <li aria-hidden="true" className="breadcrumb-separator">
              &gt;
            </li>
            <li aria-current="page">{category.name}</li>
          </ol>
        </nav>
        <header className="category-header">
          <span className="category-header-icon" aria-hidden="true">
            {category.icon}
          </span>
          <div>
            <h1 className="category-title">
              {category.name} <span className="gradient-text">Tools</span>
            </h1>
            <p className="category-count">{category.tools.length} free tools - running directly in your browser.</p>
          </div>
        </header>
        <div className="tool-card-grid">
          {category.tools.map((tool, index) => (
            <ToolCard
              key={tool.slug}
              listed={{ tool, category }}
              arrow="->"
              style={{ animationDelay: `${cardDelayStep * index}ms` }}
            />
          ))}
        </div>
      </div>
    </div>
  );
}
