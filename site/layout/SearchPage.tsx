import { useEffect, useId, useMemo, useState, type FormEvent } from "react";
import { useLocation, useNavigate } from "react-router";
import { searchTools } from "../catalogue/search";
import { CategoryGrid } from "./pages/CategoryGrid";
import { SearchResults } from "./pages/SearchResults";
import { queryParameter, searchPageHref } from "./search/searchHref";

export default function SearchPage() {
  const { search } = useLocation();
  const navigate = useNavigate();
  const fieldId = useId();
  const [text, setText] = useState("");
  const [query, setQuery] = useState("");
  const results = useMemo(() => (query === "" ? undefined : searchTools(query)), [query]);

  // The page is pre-rendered without a query, so the address is read once the page runs, and
  // again when a search from the header brings this page a new one.
  useEffect(() => {
    const addressQuery = queryParameter(search);
    setText(addressQuery);
    setQuery(addressQuery);
  }, [search]);

  const onSubmit = (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    const submitted = text.trim();
    setQuery(submitted);
    void navigate(searchPageHref(submitted), { replace: true, preventScrollReset: true });
  };

  return (
    <div className="page search-page">
      <header className="page-intro">
        <p className="page-eyebrow">Tool Search</p>
        <h1 className="page-title">
          Find the right tool in <span className="gradient-text">seconds</span>
        </h1>
        <p className="page-lead">
          Search by tool name, category, or what you want to do. Try phrases like <code>json</code>, <code>password</code>,
          or <code>resize image</code>.
        </p>
      </header>
      <form className="search-page-form" role="search" action="/search" onSubmit={onSubmit}>
        <label htmlFor={fieldId} className="visually-hidden">
          Search all tools
        </label>
        <input
          id={fieldId}
          className="form-input search-page-field"
          type="search"
          name="q"
          placeholder="Search tools by name, category, or keyword"
          autoComplete="off"
          value={text}
          onChange={(event) => setText(event.target.value)}
        />
        <button type="submit" className="btn btn-primary">
          Search
        </button>
      </form>
      {results ? <SearchResults query={query} results={results} /> : <CategoryGrid />}
    </div>
  );
}
