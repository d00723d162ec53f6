import { Link } from "react-router";
import { notFoundTitle } from "./documentTitle";

export function NotFound() {
  return (
    <div data-page="not-found">
      <h1>{notFoundTitle}</h1>
      <p>The page you&apos;re looking for doesn&apos;t exist or has been moved.</p>
      <p>
        <Link to="/">← Back to Home</Link>
      </p>
    </div>
  );
}
