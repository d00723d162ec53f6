// For tests: where a saved PDF's text is, as pdf.js reads it in Node.

export interface PlacedText {
  readonly text: string;
  readonly x: number;
  readonly y: number;
  /** [a, b, c, d] of the text matrix: size and turn. */
  readonly matrix: readonly number[];
}

/** Each page's text runs with their origins in page space. */
export async function textPositions(bytes: Uint8Array): Promise<PlacedText[][]> {
  const pdfjs = await import("pdfjs-dist/legacy/build/pdf.mjs");
  const { fileURLToPath } = await import("node:url");
  const standardFontDataUrl = fileURLToPath(new URL("../../../node_modules/pdfjs-dist/standard_fonts/", import.meta.url));
  const document = await pdfjs.getDocument({ data: new Uint8Array(bytes), standardFontDataUrl }).promise;
  try {
    const pages: PlacedText[][] = [];
    for (let number = 1; number <= document.numPages; number++) {
      const content = await (await document.getPage(number)).getTextContent();
      pages.push(
        content.items.flatMap((item) =>
          "str" in item && item.str !== ""
            ? [{ text: item.str, x: item.transform[4] as number, y: item.transform[5] as number, matrix: item.transform.slice(0, 4) as number[] }]
            : [],
        ),
      );
    }
    return pages;
  } finally {
    await document.destroy();
  }
}
