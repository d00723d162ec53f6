import { PDFArray, PDFDocument, PDFRawStream, decodePDFRawStream, degrees } from "pdf-lib";
import { describe, expect, it } from "vitest";
import type { Edit } from "./edits";
import { editedDocument, pdfPointOf, plainFrame, writeEdits } from "./writeEdits";

const A4 = [595, 842] as const;

async function sourceWith(pages: readonly (readonly [number, number])[], turn?: (page: number) => number): Promise<Uint8Array> {
  const document = await PDFDocument.create();
  pages.forEach((size, index) => document.addPage([...size]).setRotation(degrees(turn?.(index) ?? 0)));
  return document.save();
}

interface ReadText {
  readonly str: string;
  readonly x: number;
  readonly y: number;
  readonly size: number;
  /** The text's direction in page space, in degrees. */
  readonly angle: number;
}

/** The text runs of each page as pdf.js reads them from the saved bytes. */
async function textOfPages(bytes: Uint8Array): Promise<ReadText[][]> {
  const pdfjs = await import("pdfjs-dist/legacy/build/pdf.mjs");
  const document = await pdfjs.getDocument({ data: bytes.slice(), useSystemFonts: false, verbosity: 0 }).promise;
  const pages: ReadText[][] = [];
  for (let number = 1; number <= document.numPages; number += 1) {
    const content = await (await document.getPage(number)).getTextContent();
    pages.push(
      content.items.flatMap((item) => {
        if (!("str" in item)) return [];
        const [a, b, , , e, f] = item.transform as number[];
        return [{ str: item.str, x: e!, y: f!, size: Math.hypot(a!, b!), angle: Math.round((Math.atan2(b!, a!) * 180) / Math.PI) }];
      }),
    );
  }
  await document.destroy();
  return pages;
}

/** The content stream operators of a page, as text. */
async function contentOf(document: PDFDocument, index: number): Promise<string> {
  const saved = await PDFDocument.load(await document.save(), { updateMetadata: false });
  const contents = saved.getPages()[index]!.node.Contents();
  const streams = contents instanceof PDFArray ? contents.asArray().map((ref) => saved.context.lookup(ref)) : [contents];
  return streams
    .filter((stream): stream is PDFRawStream => stream instanceof PDFRawStream)
    .map((stream) => new TextDecoder().decode(decodePDFRawStream(stream).decode()))
    .join("\n");
}

const text = (page: number, x: number, y: number, value: string, fontSize = 16, colour = "#000000"): Edit => ({
  kind: "text",
  page,
  x,
  y,
  text: value,
  fontSize,
  colour,
});

describe("pdfPointOf", () => {
  it("flips canvas y and divides by the render scale on an unturned page", () => {
    expect(pdfPointOf({ x: 150, y: 300 }, plainFrame(595, 842))).toEqual({ x: 100, y: 642 });
    expect(pdfPointOf({ x: 0, y: 0 }, plainFrame(595, 842))).toEqual({ x: 0, y: 842 });
  });

  it.each([
    // A 200 × 100 page shown turned: the canvas is 150 × 300, and its top-left corner is a different page corner.
    [90, { x: 0, y: 0 }, { x: 0, y: 0 }],
    [90, { x: 150, y: 0 }, { x: 0, y: 100 }],
    [180, { x: 0, y: 0 }, { x: 200, y: 0 }],
    [270, { x: 0, y: 0 }, { x: 200, y: 100 }],
    [270, { x: 0, y: 300 }, { x: 0, y: 100 }],
  ])("turns a page shown at %i° back", (rotation, canvas, pdf) => {
    const point = pdfPointOf(canvas, { box: [0, 0, 200, 100], rotation });
    expect(point.x).toBeCloseTo(pdf.x, 9);
    expect(point.y).toBeCloseTo(pdf.y, 9);
  });

  it("counts from the visible box's corner", () => {
    expect(pdfPointOf({ x: 15, y: 30 }, { box: [50, 60, 250, 460], rotation: 0 })).toEqual({ x: 60, y: 440 });
  });
});

describe("writeEdits", () => {
  it("writes text where it was placed, at the size it was shown", async () => {
    const source = await sourceWith([A4, A4]);
    const document = await editedDocument(source, [text(1, 150, 300, "Hello"), text(2, 30, 60, "Second", 24), text(1, 0, 0, "")]);
    const [first, second] = await textOfPages(await document.save());
    expect(first).toHaveLength(1);
    expect(first![0]!.str).toBe("Hello");
    expect(first![0]!.x).toBeCloseTo(100, 6);
    expect(first![0]!.y).toBeCloseTo(642, 6);
    expect(first![0]!.size).toBeCloseTo(16 / 1.5, 6);
    expect(second!.map(({ str, x, y, size }) => [str, x, y, size])).toEqual([["Second", 20, 802, 16]]);
  });

  it("writes text on a turned page so that it reads across the page as shown", async () => {
    const source = await sourceWith([[200, 100]], () => 90);
    const [items] = await textOfPages(await (await editedDocument(source, [text(1, 15, 30, "Turned")])).save());
    expect(items).toHaveLength(1);
    expect(items![0]!.angle).toBe(90);
    expect(items![0]!.x).toBeCloseTo(20, 6);
    expect(items![0]!.y).toBeCloseTo(10, 6);
  });

  it("writes strokes as straight butt-ended segments and highlights as yellow rectangles", async () => {
    const document = await PDFDocument.load(await sourceWith([A4]));
    const edits: Edit[] = [
      { kind: "draw", page: 1, points: [{ x: 0, y: 0 }, { x: 150, y: 300 }, { x: 300, y: 300 }], colour: "#FF0000", lineWidth: 3 },
      { kind: "highlight", page: 1, x: 150, y: 300, width: 300, height: 150, colour: "#FFFF00", opacity: 0.35 },
    ];
    await writeEdits(document, edits);
    const content = await contentOf(document, 0);
    // Two red segments 2 points thick, (0, 842) → (100, 642) → (200, 642), with no line cap set (butt ends).
    expect(content.match(/ l\nS\n/g)).toHaveLength(2);
    expect(content).toMatch(/0 842 m\n100 642 l\nS/);
    expect(content).toMatch(/100 642 m\n200 642 l\nS/);
    expect(content.match(/1 0 0 RG\n2 w\n/g)).toHaveLength(2);
    expect(content).not.toMatch(/ J\n/);
    // The highlight: 200 × 100 points from (100, 542), filled in pure yellow at 0.35 opacity.
    expect(content).toMatch(/\/GS-\d+ gs\n1 1 0 rg\n/);
    expect(content).toContain("1 0 0 1 100 542 cm");
    expect(content).toMatch(/0 0 m\n0 100 l\n200 100 l\n200 0 l\nh\nf/);
    const states = document.context.enumerateIndirectObjects().map(([, object]) => object.toString());
    expect(states.some((state) => /\/ca 0\.35/.test(state))).toBe(true);
  });

  it("skips edits of pages the document does not have", async () => {
    const document = await editedDocument(await sourceWith([A4]), [text(3, 10, 10, "Nowhere"), text(1, 150, 300, "Here")]);
    expect((await textOfPages(await document.save()))[0]!.map((item) => item.str)).toEqual(["Here"]);
  });

  it("refuses text Helvetica cannot draw with the font's own message", async () => {
    const source = await sourceWith([A4]);
    await expect(editedDocument(source, [text(1, 10, 10, "smile 😀")])).rejects.toThrow(/cannot encode/);
    await expect(editedDocument(source, [text(1, 10, 10, "漢字")])).rejects.toThrow(/cannot encode/);
  });
});
