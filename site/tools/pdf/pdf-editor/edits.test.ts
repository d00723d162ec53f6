import { describe, expect, it } from "vitest";
import { editedFileName, editsOfPage, highlightFromDrag, opacityPercent, pointerPosition, rgbOfHex, saveCaption, strokeEdit, type Edit } from "./edits";

describe("pointerPosition", () => {
  it.each([
    // The overlay shown at its drawing size, at half size, and squeezed unevenly.
    [{ x: 110, y: 220 }, { left: 10, top: 20, width: 892, height: 1263 }, { x: 100, y: 200 }],
    [{ x: 60, y: 120 }, { left: 10, top: 20, width: 446, height: 631.5 }, { x: 100, y: 200 }],
    [{ x: 60, y: 70 }, { left: 10, top: 20, width: 446, height: 1263 / 4 }, { x: 100, y: 200 }],
  ])("maps %o in the box %o to drawing pixels", (client, box, expected) => {
    const position = pointerPosition(client, box, { width: 892, height: 1263 });
    expect(position.x).toBeCloseTo(expected.x, 9);
    expect(position.y).toBeCloseTo(expected.y, 9);
  });

  it("does not divide by a box of no size", () => {
    expect(pointerPosition({ x: 5, y: 7 }, { left: 0, top: 0, width: 0, height: 0 }, { width: 100, height: 100 })).toEqual({ x: 5, y: 7 });
  });
});

describe("highlightFromDrag", () => {
  it("keeps the rectangle between the corners whatever the drag's direction", () => {
    expect(highlightFromDrag(2, { x: 80, y: 50 }, { x: 20, y: 90 }, 0.35)).toEqual({
      kind: "highlight",
      page: 2,
      x: 20,
      y: 50,
      width: 60,
      height: 40,
      colour: "#FFFF00",
      opacity: 0.35,
    });
  });

  it.each([
    [{ x: 15, y: 100 }, "5 pixels wide"],
    [{ x: 100, y: 15 }, "5 pixels high"],
    [{ x: 10, y: 10 }, "a click"],
  ])("drops a drag to %o (%s)", (end) => {
    expect(highlightFromDrag(1, { x: 10, y: 10 }, end, 0.5)).toBeUndefined();
  });

  it("keeps one just over 5 pixels each way", () => {
    expect(highlightFromDrag(1, { x: 10, y: 10 }, { x: 15.5, y: 15.5 }, 0.5)?.width).toBe(5.5);
  });
});

describe("the edit list", () => {
  it("keeps a stroke only with more than one point", () => {
    expect(strokeEdit(1, [{ x: 1, y: 1 }], "#000000", 2)).toBeUndefined();
    expect(strokeEdit(1, [{ x: 1, y: 1 }, { x: 2, y: 3 }], "#ff0000", 4)).toEqual({
      kind: "draw",
      page: 1,
      points: [{ x: 1, y: 1 }, { x: 2, y: 3 }],
      colour: "#ff0000",
      lineWidth: 4,
    });
  });

  it("gives each page its own edits in list order", () => {
    const text = (page: number, value: string): Edit => ({ kind: "text", page, x: 0, y: 0, text: value, fontSize: 16, colour: "#000000" });
    const edits = [text(1, "a"), text(2, "b"), text(1, "c")];
    expect(editsOfPage(edits, 1).map((edit) => (edit.kind === "text" ? edit.text : ""))).toEqual(["a", "c"]);
    expect(editsOfPage(edits, 3)).toEqual([]);
  });

  it.each([
    [0, "Save PDF (0 edits)"],
    [1, "Save PDF (1 edit)"],
    [2, "Save PDF (2 edits)"],
  ])("captions the save button for %i edits", (count, caption) => {
    expect(saveCaption(count)).toBe(caption);
  });
});

describe("texts and colours", () => {
  it.each([
    ["report.pdf", "report_edited.pdf"],
    ["a.pdf.pdf", "a_edited.pdf.pdf"],
    ["scan.PDF", "scan.PDF"],
  ])("names the copy of %s %s", (name, expected) => {
    expect(editedFileName(name)).toBe(expected);
  });

  it.each([
    ["#000000", { red: 0, green: 0, blue: 0 }],
    ["#FF8000", { red: 1, green: 128 / 255, blue: 0 }],
    ["#00ff33", { red: 0, green: 1, blue: 0x33 / 255 }],
    ["red", { red: 0, green: 0, blue: 0 }],
  ])("splits %s into red, green and blue", (hex, rgb) => {
    expect(rgbOfHex(hex)).toEqual(rgb);
  });

  it.each([
    [0.35, "35%"],
    [0.1, "10%"],
    [0.8, "80%"],
    [0.15000000000000002, "15%"],
  ])("shows opacity %f as %s", (opacity, text) => {
    expect(opacityPercent(opacity)).toBe(text);
  });
});
