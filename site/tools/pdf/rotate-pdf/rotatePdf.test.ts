import { PDFDocument, degrees } from "pdf-lib";
import { describe, expect, it } from "vitest";
import { rotateAllPages, rotatedAngle, rotatedFileName, type RotationAngle } from "./rotatePdf";

describe("rotation", () => {
  it.each<[number, RotationAngle, number]>([
    [0, 90, 90],
    [90, -90, 0],
    [270, 90, 360],
    [0, -90, -90],
    [90, 180, 270],
  ])("a page at %i turned by %i is stored as %i", (current, turn, stored) => {
    expect(rotatedAngle(current, turn)).toBe(stored);
  });

  it("turns every page from its own rotation and names the file by the turn", async () => {
    const document = await PDFDocument.create();
    for (const start of [0, 90, 270]) document.addPage([200, 300]).setRotation(degrees(start));
    rotateAllPages(document, -90, degrees);
    const reloaded = await PDFDocument.load(await document.save());
    expect(reloaded.getPages().map((page) => page.getRotation().angle)).toEqual([-90, 0, 180]);
    expect(rotatedFileName(-90)).toBe("rotated_-90deg.pdf");
    expect(rotatedFileName(180)).toBe("rotated_180deg.pdf");
  });
});
