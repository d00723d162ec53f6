import { toolPath } from "../../catalogue/paths";
import { categoryColorStyle } from "../../frame/categoryColorStyle";
import type { HomeGroup } from "./homeGroups";
import { ToolCard } from "./ToolCard";

export function HomeGroupSection({ group }: { group: HomeGroup }) {
  const headingId = `${group.anchor}-heading`;
  return (
    <section id={group.anchor} className="home-group" aria-labelledby={headingId} style={categoryColorStyle(group.color)}>
      <header className="home-group-header">
        <span className="home-group-icon" aria-hidden="true">
          {group.icon}
        </span>
        <div>
          <h2 id={headingId} className="home-section-title">
            {group.title}
          </h2>
          <p className="home-group-subtitle">{group.subtitle}</p>
        </div>
      </header>
      <div className="tool-card-grid">
        {group.tools.map((listed) => (
          <ToolCard key={toolPath(listed.category, listed.tool)} listed={listed} color={group.color} />
        ))}
      </div>
    </section>
  );
}
