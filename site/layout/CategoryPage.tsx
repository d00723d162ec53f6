import { Link, useParams } from "react-router";
import { findCategory } from "../catalogue/lookups";
import { toolPath } from "../catalogue/paths";
import { NotFound } from "./NotFound";

export default function CategoryPage() {
  const category = findCategory(useParams().category ?? "");
  if (!category) return <NotFound />;
  return (
    <>
      <h1>
        {category.icon} {category.name}
      </h1>
      <ul className="link-list">
        {category.tools.map((tool) => (
          <li key={tool.slug}>
            <Link to={toolPath(category, tool)} style={{ borderLeftColor: category.color }}>
              {tool.icon} {tool.name}
            </Link>
            <span className="link-description">{tool.description}</span>
          </li>
        ))}
      </ul>
    </>
  );
}
