import { Link } from "react-router";
import { notFoundTitle } from "./metadata/pageText";

const notFoundText =
  "The page you're looking for doesn't exist or has been moved. Try searching our 150+ free tools or head back home.";

export function NotFound() {
  return (
    <div data-page="not-found" className="not-found">
      <p className="not-found-code gradient-text">404</p>
      <h1 className="not-found-title">{notFoundTitle}</h1>
      <p className="not-found-text">{notFoundText}</p>
      <div className="not-found-actions">
        <Link to="/" className="not-found-action is-primary">
          ← Back to Home
        </Link>
        <Link to="/search" className="not-found-action">
          🔍 Search Tools
        </Link>
      </div>
    </div>
  );
}
