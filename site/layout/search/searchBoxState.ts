/** View state of the header search box. */
export interface SearchBoxState {
  readonly text: string;
  readonly open: boolean;
  /** Index into the list currently shown. */
  readonly activeIndex: number;
}

export type SearchBoxAction =
  | { readonly type: "typed"; readonly text: string }
  | { readonly type: "restored"; readonly text: string }
  | { readonly type: "opened" }
  | { readonly type: "closed" }
  | { readonly type: "moved"; readonly step: 1 | -1; readonly resultCount: number }
  | { readonly type: "hovered"; readonly index: number };

export const initialSearchBoxState: SearchBoxState = { text: "", open: false, activeIndex: 0 };

export function searchBoxReducer(state: SearchBoxState, action: SearchBoxAction): SearchBoxState {
  switch (action.type) {
    case "typed":
      return { text: action.text, open: true, activeIndex: 0 };
    case "restored":
      return { ...state, text: action.text, activeIndex: 0 };
    case "opened":
      return state.open ? state : { ...state, open: true };
    case "closed":
      return state.open ? { ...state, open: false } : state;
    case "moved":
      // While closed an arrow only opens the list.
      if (!state.open) return { ...state, open: true };
      return { ...state, activeIndex: wrappedIndex(state.activeIndex + action.step, action.resultCount) };
    case "hovered":
      return { ...state, activeIndex: action.index };
  }
}

function wrappedIndex(index: number, count: number): number {
  if (count === 0) return 0;
  return ((index % count) + count) % count;
}

/** What a key pressed in the field does; undefined leaves the key to the browser. */
export type FieldKeyCommand = "next" | "previous" | "choose" | "submit" | "close";

export function fieldKeyCommand(key: string, state: SearchBoxState, resultCount: number): FieldKeyCommand | undefined {
  switch (key) {
    case "ArrowDown":
      return "next";
    case "ArrowUp":
      return "previous";
    case "Enter":
      return state.open && state.activeIndex < resultCount ? "choose" : "submit";
    case "Escape":
      return state.open ? "close" : undefined;
    default:
      return undefined;
  }
}

/** The parts of a key event that decide whether it is a shortcut to the search box. */
export interface ShortcutKey {
  readonly key: string;
  readonly ctrlKey: boolean;
  readonly metaKey: boolean;
  readonly altKey: boolean;
  /** Whether the key goes to a text field, a text area or an editable element. */
  readonly inTextEntry: boolean;
}

/** Ctrl+K or Cmd+K anywhere; "/" anywhere the user is not typing text. */
export function isSearchShortcut({ key, ctrlKey, metaKey, altKey, inTextEntry }: ShortcutKey): boolean {
  if ((ctrlKey || metaKey) && !altKey && key.toLowerCase() === "k") return true;
  return key === "/" && !ctrlKey && !metaKey && !altKey && !inTextEntry;
}

const nonTextInputTypes = new Set([
  "button",
  "checkbox",
  "color",
  "file",
  "hidden",
  "image",
  "radio",
  "range",
  "reset",
  "submit",
]);

/** The parts of an element that decide whether keys sent to it type text. */
export interface KeyTarget {
  readonly tagName: string;
  readonly type?: string;
  readonly isContentEditable?: boolean;
}

/** Whether keys sent to the element type text into it: a text field, a text area or an editable element. */
export function isTextEntry(target: KeyTarget): boolean {
  const tag = target.tagName.toUpperCase();
  if (tag === "TEXTAREA") return true;
  if (tag === "INPUT") return !nonTextInputTypes.has((target.type ?? "text").toLowerCase());
  return target.isContentEditable === true;
}
