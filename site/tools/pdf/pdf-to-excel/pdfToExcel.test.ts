import { describe, expect, it } from "vitest";
import { read, utils } from "xlsx";
import type { PdfTextItem } from "../pdfReader";
import { placedTexts, sheetRows, workbookName, type PlacedText } from "./sheetRows";
import { workbookBlob, XLSX_TYPE } from "./workbook";

const at = (text: string, x: number, y: number): PlacedText => ({ text, x, y });

describe("sheetRows", () => {
  it.each<[string, PlacedText[], string[][]]>([
    ["items 4 points apart share a row", [at("A", 50, 700), at("B", 300, 696)], [["A", "B"]]],
    ["items 5 points apart do not", [at("A", 50, 700), at("B", 300, 695)], [["A"], ["B"]]],
    ["close starts run together with nothing between", [at("Na", 50, 700), at("me", 62, 700)], [["Name"]]],
    ["a start more than 20 points on opens a cell", [at("Na", 50, 700), at("me", 62, 700), at("Age", 100, 700)], [["Name", "Age"]]],
    ["exactly 20 points on stays in the cell", [at("a", 10, 500), at("b", 30, 500)], [["ab"]]],
    ["the gap is start to start, not end to start", [at("a long piece of text", 10, 500), at("b", 31, 500)], [["a long piece of text", "b"]]],
    ["rows run from the top of the page down", [at("low", 10, 100), at("high", 10, 700), at("middle", 10, 400)], [["high"], ["middle"], ["low"]]],
    ["cells are ordered by x whatever the reading order", [at("right", 300, 600), at("left", 40, 600)], [["left", "right"]]],
    // The row keeps its first item's y (700): 694 is 6 away from it though only 3 from 697.
    ["a row's y never drifts with its members", [at("a", 10, 700), at("b", 100, 697), at("c", 200, 694), at("d", 300, 691)], [["a", "b"], ["c", "d"]]],
    ["no text gives no rows", [], []],
  ])("%s", (_, texts, rows) => {
    expect(sheetRows(texts)).toEqual(rows);
  });

  it("takes x and y from the text matrix and leaves out blank items", () => {
    const item = (str: string, e: number, f: number): PdfTextItem => ({ str, transform: [1, 0, 0, 1, e, f], width: 10, height: 10 });
    const texts = placedTexts([item("Total", 72, 640), item("  ", 90, 640), item("", 0, 0), item(" 12 ", 200, 641)]);
    expect(texts).toEqual([at("Total", 72, 640), at(" 12 ", 200, 641)]);
    expect(sheetRows(texts)).toEqual([["Total", " 12 "]]);
  });
});

describe("workbook", () => {
  it("writes one sheet per page of text cells, numbers included", async () => {
    const blob = workbookBlob([[["Name", "Age"], ["Ann", "42"]], [], [["007"]]]);
    expect(blob.type).toBe(XLSX_TYPE);
    const book = read(new Uint8Array(await blob.arrayBuffer()), { type: "array" });
    expect(book.SheetNames).toEqual(["Page 1", "Page 2", "Page 3"]);
    const page1 = book.Sheets["Page 1"]!;
    expect(utils.sheet_to_json(page1, { header: 1 })).toEqual([["Name", "Age"], ["Ann", "42"]]);
    expect(page1["B2"]).toMatchObject({ t: "s", v: "42" });
    expect(book.Sheets["Page 3"]!["A1"]).toMatchObject({ t: "s", v: "007" });
  });

  it("refuses a document without pages with the writer's message", () => {
    expect(() => workbookBlob([])).toThrow("Workbook is empty");
  });

  it.each([
    ["report.pdf", "report.xlsx"],
    ["REPORT.PDF", "REPORT.xlsx"],
    ["a.pdf.pdf", "a.pdf.xlsx"],
    ["notes", "notes.xlsx"],
  ])("names %s as %s", (name, expected) => {
    expect(workbookName(name)).toBe(expected);
  });
});
