import { useEffect, useRef } from "react";
import { Link } from "react-router";
import type { SearchEntry } from "../../catalogue/searchIndex";
import { noMatchSuggestions, type SearchBoxList } from "./searchBoxResults";

interface SearchDropdownProps {
  readonly id: string;
  readonly list: SearchBoxList;
  readonly activeIndex: number;
  readonly optionId: (index: number) => string;
  readonly onHover: (index: number) => void;
  readonly onChoose: () => void;
}

export function SearchDropdown({ id, list, activeIndex, optionId, onHover, onChoose }: SearchDropdownProps) {
  const headingId = `${id}-heading`;
  const resultsRef = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const option = resultsRef.current?.children[activeIndex];
    if (resultsRef.current && option) keepInView(resultsRef.current, option);
  }, [activeIndex, list]);

  return (
    <div className="search-dropdown">
      <p className="search-dropdown-heading" id={headingId}>
        {list.heading}
      </p>
      {list.results.length > 0 ? (
        <div ref={resultsRef} className="search-dropdown-results" role="listbox" id={id} aria-labelledby={headingId}>
          {list.results.map((entry, index) => (
            <SearchResultOption
              key={entry.route}
              id={optionId(index)}
              entry={entry}
              active={index === activeIndex}
              onHover={() => onHover(index)}
              onChoose={onChoose}
            />
          ))}
        </div>
      ) : (
        <div className="search-dropdown-empty">
          <p>No exact matches. Press Enter to search anyway, or try:</p>
          <div className="search-dropdown-suggestions">
            {noMatchSuggestions.map((entry) => (
              <Link key={entry.route} to={entry.route} onClick={onChoose}>
                {entry.name}
              </Link>
            ))}
          </div>
        </div>
      )}
      <button type="submit" className="search-dropdown-submit">
        View full search results
      </button>
    </div>
  );
}

interface SearchResultOptionProps {
  readonly id: string;
  readonly entry: SearchEntry;
  readonly active: boolean;
  readonly onHover: () => void;
  readonly onChoose: () => void;
}

function SearchResultOption({ id, entry, active, onHover, onChoose }: SearchResultOptionProps) {
  return (
    <Link
      id={id}
      to={entry.route}
      role="option"
      aria-selected={active}
      tabIndex={-1}
      className={active ? "search-result active" : "search-result"}
      onMouseEnter={onHover}
      onClick={onChoose}
    >
      <span className="search-result-name">{entry.name}</span>
      <span className="search-result-meta">
        {entry.categoryName}
        {" · "}
        {entry.description}
      </span>
    </Link>
  );
}

/** Scrolls the list just enough to show the option, as arrows move through a long list. */
function keepInView(list: Element, option: Element): void {
  const visible = list.getBoundingClientRect();
  const wanted = option.getBoundingClientRect();
  if (wanted.top < visible.top) list.scrollTop -= visible.top - wanted.top;
  else if (wanted.bottom > visible.bottom) list.scrollTop += wanted.bottom - visible.bottom;
}
