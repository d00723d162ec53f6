import { Link } from "react-router";
import { categoryPath, toolPath } from "../catalogue/paths";
import type { Category } from "../catalogue/types";
import { categoryColorStyle } from "./categoryColorStyle";
import type { RelatedTool } from "./toolContext";

interface RelatedToolsSectionProps {
  /** The page's own category, offered for browsing. */
  readonly category: Category;
  readonly relatedTools: readonly RelatedTool[];
}

export function RelatedToolsSection({ category, relatedTools }: RelatedToolsSectionProps) {
  if (relatedTools.length === 0) return null;
  return (
    <section className="related-tools" aria-labelledby="related-tools-heading">
      <div className="related-tools-header">
        <div>
          <p className="related-tools-label">Related Tools</p>
          <h2 id="related-tools-heading">Keep Working With Similar Tools</h2>
        </div>
        <Link className="related-tools-browse" to={categoryPath(category)}>
          Browse {category.name}
        </Link>
      </div>
      <ul className="related-tools-grid">
        {relatedTools.map((related) => (
          <li key={related.tool.slug}>
            <RelatedToolCard related={related} />
          </li>
        ))}
      </ul>
    </section>
  );
}

function RelatedToolCard({ related: { tool, category } }: { related: RelatedTool }) {
  return (
    <Link className="related-tool-card" to={toolPath(category, tool)} style={categoryColorStyle(category.color)}>
      {tool.icon ? (
        <span className="related-tool-icon" aria-hidden="true">
          {tool.icon}
        </span>
      ) : (
        <span className="related-tool-dot" aria-hidden="true" />
      )}
      <span className="related-tool-text">
        <span className="related-tool-name">{tool.name}</span>
        <span className="related-tool-category">{category.name}</span>
        <span className="related-tool-description">{tool.description}</span>
      </span>
      <span className="related-tool-arrow" aria-hidden="true">
        →
      </span>
    </Link>
  );
}
