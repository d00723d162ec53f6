import type { CSSProperties } from "react";
import { Link } from "react-router";
import { toolPath } from "../../catalogue/paths";
import { categoryColorStyle } from "../../frame/categoryColorStyle";
import type { ListedTool } from "./homeGroups";

interface ToolCardProps {
  readonly listed: ListedTool;
  /** The accent of the card: its group's colour on the home page, else the category's. */
  readonly color?: string;
  /** Drawn at the end of the card, such as "->". */
  readonly arrow?: string;
  readonly style?: CSSProperties;
}

/** A tool's icon, name and description, linking to the tool. */
export function ToolCard({ listed: { tool, category }, color = category.color, arrow, style }: ToolCardProps) {
  return (
    <Link to={toolPath(category, tool)} className="tool-card" style={{ ...categoryColorStyle(color), ...style }}>
      <span className="tool-card-icon" aria-hidden="true">
        {tool.icon}
      </span>
      <span className="tool-card-body">
        <span className="tool-card-name">{tool.name}</span>
        <span className="tool-card-description">{tool.description}</span>
      </span>
      {arrow && (
        <span className="tool-card-arrow" aria-hidden="true">
          {arrow}
        </span>
      )}
    </Link>
  );
}
