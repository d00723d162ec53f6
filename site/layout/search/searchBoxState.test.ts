import { describe, expect, it } from "vitest";
import { searchBoxList } from "./searchBoxResults";
import {
  fieldKeyCommand,
  initialSearchBoxState,
  isSearchShortcut,
  isTextEntry,
  searchBoxReducer,
  type SearchBoxAction,
  type SearchBoxState,
} from "./searchBoxState";

const run = (actions: SearchBoxAction[], from: SearchBoxState = initialSearchBoxState) =>
  actions.reduce(searchBoxReducer, from);

const open: SearchBoxState = { text: "json", open: true, activeIndex: 0 };

describe("search box state", () => {
  it("moves the active result with wrap-around both ways", () => {
    const down = { type: "moved", step: 1, resultCount: 3 } as const;
    const up = { type: "moved", step: -1, resultCount: 3 } as const;
    expect(run([down])).toEqual({ text: "", open: true, activeIndex: 0 }); // the first arrow only opens
    expect(run([down, down]).activeIndex).toBe(1);
    expect(run([down, down, down], open).activeIndex).toBe(0);
    expect(run([up], open).activeIndex).toBe(2);
    expect(run([up, up, down], open).activeIndex).toBe(2);
  });

  it("stays put when arrows meet an empty list", () => {
    expect(run([{ type: "moved", step: -1, resultCount: 0 }], open)).toEqual(open);
  });

  it("opens on typing with the first result active and keeps the text when closing", () => {
    const hovered = run([{ type: "hovered", index: 5 }], open);
    expect(run([{ type: "closed" }, { type: "typed", text: "jsonf" }], hovered)).toEqual({
      text: "jsonf",
      open: true,
      activeIndex: 0,
    });
    expect(run([{ type: "closed" }], hovered)).toEqual({ ...hovered, open: false });
  });

  it("takes the text from the address without opening", () => {
    expect(run([{ type: "restored", text: "pdf" }])).toEqual({ text: "pdf", open: false, activeIndex: 0 });
  });
});

describe("keys in the search field", () => {
  it.each([
    ["ArrowDown", open, 3, "next"],
    ["ArrowUp", { ...open, open: false }, 3, "previous"],
    ["Enter", { ...open, activeIndex: 2 }, 3, "choose"],
    ["Enter", open, 0, "submit"],
    ["Enter", { ...open, open: false }, 3, "submit"],
    ["Escape", open, 3, "close"],
    ["Escape", { ...open, open: false }, 3, undefined],
    ["a", open, 3, undefined],
  ] as const)("%s with %j and %i results gives %s", (key, state, count, command) => {
    expect(fieldKeyCommand(key, state, count)).toBe(command);
  });
});

describe("search shortcuts", () => {
  const plain = { ctrlKey: false, metaKey: false, altKey: false, inTextEntry: false };
  it.each([
    [{ ...plain, key: "k", ctrlKey: true }, true],
    [{ ...plain, key: "K", metaKey: true }, true],
    [{ ...plain, key: "k", ctrlKey: true, inTextEntry: true }, true],
    [{ ...plain, key: "k" }, false],
    [{ ...plain, key: "k", ctrlKey: true, altKey: true }, false],
    [{ ...plain, key: "/" }, true],
    [{ ...plain, key: "/", inTextEntry: true }, false],
    [{ ...plain, key: "/", ctrlKey: true }, false],
  ])("%j -> %s", (key, expected) => {
    expect(isSearchShortcut(key)).toBe(expected);
  });

  it.each([
    [{ tagName: "TEXTAREA" }, true],
    [{ tagName: "INPUT", type: "text" }, true],
    [{ tagName: "INPUT", type: "search" }, true],
    [{ tagName: "INPUT" }, true],
    [{ tagName: "INPUT", type: "checkbox" }, false],
    [{ tagName: "DIV", isContentEditable: true }, true],
    [{ tagName: "BUTTON" }, false],
    [{ tagName: "BODY", isContentEditable: false }, false],
  ])("%j is text entry: %s", (target, expected) => {
    expect(isTextEntry(target)).toBe(expected);
  });
});

describe("drop-down list", () => {
  it("offers four quick picks for blank text and at most eight matches otherwise", () => {
    const blank = searchBoxList("   ");
    expect(blank.heading).toBe("Quick picks");
    expect(blank.results.map((entry) => entry.name)).toEqual(["Merge PDF", "Calculator", "Image Compressor", "Password Generator"]);
    const pdf = searchBoxList("pdf");
    expect(pdf.heading).toBe("Matching tools");
    expect(pdf.results).toHaveLength(8);
    expect(searchBoxList("!!!")).toEqual({ heading: "Matching tools", results: [] });
  });
});
