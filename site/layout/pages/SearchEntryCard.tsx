import { Link } from "react-router";
import type { SearchEntry } from "../../catalogue/searchIndex";
import { slugWords } from "../../catalogue/searchIndex";

interface SearchEntryCardProps {
  readonly entry: SearchEntry;
  /** Adds the tool's slug words to the category name on the top line. */
  readonly showSlug?: boolean;
}

export function SearchEntryCard({ entry, showSlug = false }: SearchEntryCardProps) {
  return (
    <Link to={entry.route} className="search-card">
      <span className="search-card-top">
        <span className="search-card-category">{entry.categoryName}</span>
        {showSlug && <span className="search-card-slug">{slugWords(entry.slug)}</span>}
      </span>
      <span className="search-card-name">{entry.name}</span>
      <span className="search-card-description">{entry.description}</span>
    </Link>
  );
}
