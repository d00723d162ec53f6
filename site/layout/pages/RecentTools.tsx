import { Link } from "react-router";
import { toolPath } from "../../catalogue/paths";
import { categoryColorStyle } from "../../frame/categoryColorStyle";
import { useUserPreferences } from "../state/PreferencesProvider";
import { recentToolCards } from "./recentToolCards";

/**
 * The recently used tools. The list is read from storage once the page runs, so pre-rendered
 * pages and their hydration have none and the section appears afterwards.
 */
export function RecentTools() {
  const cards = recentToolCards(useUserPreferences().recentTools);
  if (cards.length === 0) return null;
  return (
    <section className="home-recent" aria-labelledby="home-recent-heading">
      <p className="page-eyebrow">Recently Used</p>
      <h2 id="home-recent-heading" className="home-section-title">
        Continue Where You Left Off
      </h2>
      <div className="home-recent-grid">
        {cards.map(({ category, tool }) => (
          <Link key={toolPath(category, tool)} to={toolPath(category, tool)} className="recent-card" style={categoryColorStyle(category.color)}>
            <span className="recent-card-icon" aria-hidden="true">
              {tool.icon}
            </span>
            <span className="recent-card-body">
              <span className="recent-card-name">{tool.name}</span>
              <span className="recent-card-category">{category.name}</span>
              <span className="recent-card-description">{tool.description}</span>
            </span>
            <span className="recent-card-arrow" aria-hidden="true">
              →
            </span>
          </Link>
        ))}
      </div>
    </section>
  );
}
