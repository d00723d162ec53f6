import { useCallback, useDeferredValue, useEffect, useId, useMemo, useReducer, useRef, type FormEvent, type KeyboardEvent } from "react";
import { Link, useNavigate } from "react-router";
import { withoutTrailingSlash } from "../../catalogue/paths";
import type { SearchEntry } from "../../catalogue/searchIndex";
import { fieldKeyCommand, initialSearchBoxState, searchBoxReducer } from "./searchBoxState";
import { searchBoxList } from "./searchBoxResults";
import { queryParameter, searchPageHref } from "./searchHref";
import { SearchDropdown } from "./SearchDropdown";
import { SearchIcon } from "./SearchIcon";
import { useOutsidePress } from "./useOutsidePress";
import { useSearchShortcut } from "./useSearchShortcut";

/** The header's tool search: a field with a drop-down of matches, or a link to the search page on narrow screens. */
export function SearchBox() {
  const navigate = useNavigate();
  const [state, dispatch] = useReducer(searchBoxReducer, initialSearchBoxState);
  const formRef = useRef<HTMLFormElement>(null);
  const fieldRef = useRef<HTMLInputElement>(null);
  const deferredText = useDeferredValue(state.text);
  const shownList = useMemo(() => searchBoxList(deferredText), [deferredText]);
  const baseId = useId();
  const fieldId = `${baseId}-field`;
  const listId = `${baseId}-list`;
  const optionId = useCallback((index: number) => `${baseId}-option-${index}`, [baseId]);

  // Pre-rendered pages carry no query: the address is read once the page runs.
  useEffect(() => {
    if (withoutTrailingSlash(window.location.pathname) === "/search") {
      dispatch({ type: "restored", text: queryParameter(window.location.search) });
    }
  }, []);

  const close = useCallback(() => dispatch({ type: "closed" }), []);
  useOutsidePress(formRef, state.open, close);

  const focusField = useCallback(() => {
    const field = fieldRef.current;
    // On narrow screens the field is not drawn and the key is left to the page.
    if (!field || field.getClientRects().length === 0) return false;
    field.focus();
    dispatch({ type: "opened" });
    return true;
  }, []);
  useSearchShortcut(focusField);

  const choose = (entry: SearchEntry) => {
    close();
    void navigate(entry.route);
  };
  const submit = () => {
    close();
    void navigate(searchPageHref(state.text));
  };

  const onSubmit = (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    submit();
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.nativeEvent.isComposing) return;
    // Keys act on the list for the text as typed, even while the shown list is catching up.
    const { results } = deferredText === state.text ? shownList : searchBoxList(state.text);
    const command = fieldKeyCommand(event.key, state, results.length);
    if (!command) return;
    event.preventDefault();
    const activeEntry = results[state.activeIndex];
    if (command === "next" || command === "previous") {
      dispatch({ type: "moved", step: command === "next" ? 1 : -1, resultCount: results.length });
    } else if (command === "close") {
      close();
    } else if (command === "choose" && activeEntry) {
      choose(activeEntry);
    } else {
      submit();
    }
  };

  const listShown = state.open && shownList.results.length > 0;
  const activeOption = listShown && state.activeIndex < shownList.results.length ? optionId(state.activeIndex) : undefined;
  return (
    <div className="search-box">
      <form ref={formRef} action="/search" role="search" className="search-box-form" onSubmit={onSubmit}>
        <label htmlFor={fieldId} className="visually-hidden">
          Search tools
        </label>
        <SearchIcon className="search-box-icon" />
        <input
          ref={fieldRef}
          id={fieldId}
          className="search-box-field"
          type="search"
          name="q"
          placeholder="Search tools"
          autoComplete="off"
          spellCheck={false}
          role="combobox"
          aria-autocomplete="list"
          aria-expanded={state.open}
          aria-controls={listShown ? listId : undefined}
          aria-activedescendant={activeOption}
          value={state.text}
          onChange={(event) => dispatch({ type: "typed", text: event.target.value })}
          onFocus={() => dispatch({ type: "opened" })}
          onKeyDown={onKeyDown}
        />
        <kbd className="search-box-hint">Ctrl K</kbd>
        {state.open && (
          <SearchDropdown
            id={listId}
            list={shownList}
            activeIndex={state.activeIndex}
            optionId={optionId}
            onHover={(index) => dispatch({ type: "hovered", index })}
            onChoose={close}
          />
        )}
      </form>
      <Link to="/search" className="search-box-link" aria-label="Search tools">
        <SearchIcon />
      </Link>
    </div>
  );
}
