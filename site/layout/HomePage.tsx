import { Link } from "react-router";
import { categories } from "../catalogue/categories";
import { categoryPath } from "../catalogue/paths";

export default function HomePage() {
  return (
    <>
      <h1>PocketBench</h1>
      <ul className="link-list">
        {categories.map((category) => (
          <li key={category.slug}>
            <Link to={categoryPath(category)} style={{ borderLeftColor: category.color }}>
              {category.icon} {category.name}
            </Link>
          </li>
        ))}
      </ul>
    </>
  );
}
