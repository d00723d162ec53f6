import { trendingTools } from "../../catalogue/search";
import type { SearchEntry } from "../../catalogue/searchIndex";
import { CategoryGrid } from "./CategoryGrid";
import { SearchEntryCard } from "./SearchEntryCard";
import { noMatchesHeading, resultsHeading } from "./searchPageText";

interface SearchResultsProps {
  readonly query: string;
  readonly results: readonly SearchEntry[];
}

export function SearchResults({ query, results }: SearchResultsProps) {
  return (
    <>
      <section className="search-section" aria-labelledby="search-results-heading">
        <p className="page-eyebrow">Results</p>
        <h2 id="search-results-heading" className="search-results-heading">
          {resultsHeading(results.length, query)}
        </h2>
        {results.length > 0 && (
          <div className="search-card-grid">
            {results.map((entry) => (
              <SearchEntryCard key={entry.route} entry={entry} showSlug />
            ))}
          </div>
        )}
      </section>
      {results.length === 0 && <NoMatches query={query} />}
    </>
  );
}

function NoMatches({ query }: { query: string }) {
  return (
    <>
      <div className="search-empty">
        <h3 className="search-empty-heading">{noMatchesHeading(query)}</h3>
        <p>Try a broader term, or check out our most popular tools below.</p>
      </div>
      <section className="search-section" aria-labelledby="trending-tools-heading">
        <h2 id="trending-tools-heading" className="page-eyebrow">
          Trending Tools
        </h2>
        <div className="search-card-grid">
          {trendingTools.map((entry) => (
            <SearchEntryCard key={entry.route} entry={entry} />
          ))}
        </div>
      </section>
      <CategoryGrid />
    </>
  );
}
