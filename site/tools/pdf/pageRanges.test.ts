import { describe, expect, it } from "vitest";
import { naturalPageOrder, pagesKeptAfterRemoving, parseExtractSelection, parsePageOrder, parsePageSelection } from "./pageRanges";

describe("parsePageSelection", () => {
  it.each([
    ["1, 3, 5-7, 3", 10, [0, 2, 4, 5, 6]],
    ["7, 2-3", 10, [1, 2, 6]],
    [" 2 , , 1 ,", 3, [0, 1]],
    ["1,,3", 3, [0, 2]],
    ["1-3", 3, [0, 1, 2]],
    ["2-2", 3, [1]],
    ["2abc", 3, [1]],
    ["1 - 3", 3, [0, 1, 2]],
    ["1-2-9", 3, [0, 1]],
    ["1.9", 3, [0]],
  ])("reads %j on %i pages", (text, pageCount, pages) => {
    expect(parsePageSelection(text, pageCount)).toEqual({ ok: true, value: pages });
  });

  it.each([
    ["0", 3, "Invalid page number: 0"],
    ["999", 3, "Invalid page number: 999"],
    ["4", 3, "Invalid page number: 4"],
    ["abc", 3, "Invalid page number: abc"],
    ["1, x2", 3, "Invalid page number: x2"],
    ["5-2", 10, "Invalid range: 5-2"],
    ["0-2", 3, "Invalid range: 0-2"],
    ["2-4", 3, "Invalid range: 2-4"],
    ["-2", 3, "Invalid range: -2"],
    ["2-", 3, "Invalid range: 2-"],
    ["a-b", 3, "Invalid range: a-b"],
    ["", 3, "No pages specified"],
    [" , ,", 3, "No pages specified"],
  ])("refuses %j on %i pages", (text, pageCount, error) => {
    expect(parsePageSelection(text, pageCount)).toEqual({ ok: false, error });
  });
});

describe("Split and Remove messages", () => {
  it.each([
    ["7-5", 10, "Invalid range format: Invalid range: 7-5. File has 10 pages."],
    ["0", 10, "Invalid range format: Invalid page number: 0. File has 10 pages."],
    ["", 3, "Invalid range format: No pages specified. File has 3 pages."],
  ])("Split frames the error of %j", (text, pageCount, error) => {
    expect(parseExtractSelection(text, pageCount)).toEqual({ ok: false, error });
  });

  it("Split keeps the ascending selection", () => {
    expect(parseExtractSelection("3, 1", 3)).toEqual({ ok: true, value: [0, 2] });
  });

  it.each([
    ["2, 2", 4, [0, 2, 3]],
    ["1, 3-4", 4, [1]],
    ["4", 4, [0, 1, 2]],
  ])("Remove of %j on %i pages keeps %j", (text, pageCount, kept) => {
    expect(pagesKeptAfterRemoving(text, pageCount)).toEqual({ ok: true, value: kept });
  });

  it.each([
    ["1-10", 10, "Cannot remove all pages. At least one page must remain."],
    ["2, 1", 2, "Cannot remove all pages. At least one page must remain."],
    ["5-2", 10, "Invalid range: 5-2"],
    ["999", 3, "Invalid page number: 999"],
    ["", 3, "No pages specified"],
  ])("Remove refuses %j on %i pages unwrapped", (text, pageCount, error) => {
    expect(pagesKeptAfterRemoving(text, pageCount)).toEqual({ ok: false, error });
  });
});

describe("parsePageOrder", () => {
  it.each([
    ["3, 1, 1", 3, [2, 0, 0]],
    ["2", 3, [1]],
    [" 3 ,, 2, ", 3, [2, 1]],
    ["1x, 2", 3, [0, 1]],
    ["1-2", 3, [0]],
  ])("reads %j on %i pages", (text, pageCount, order) => {
    expect(parsePageOrder(text, pageCount)).toEqual({ ok: true, value: order });
  });

  it.each([
    ["4", 3, 'Invalid page number: "4". Must be between 1 and 3.'],
    ["1, 0", 3, 'Invalid page number: "0". Must be between 1 and 3.'],
    ["x", 5, 'Invalid page number: "x". Must be between 1 and 5.'],
    ["", 3, "No pages specified."],
    [", ,", 3, "No pages specified."],
  ])("refuses %j on %i pages", (text, pageCount, error) => {
    expect(parsePageOrder(text, pageCount)).toEqual({ ok: false, error });
  });

  it("fills the natural order", () => {
    expect(naturalPageOrder(4)).toBe("1, 2, 3, 4");
    expect(naturalPageOrder(1)).toBe("1");
  });
});
