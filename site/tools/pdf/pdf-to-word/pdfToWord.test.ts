import JSZip from "jszip";
import { describe, expect, it } from "vitest";
import type { PdfTextItem } from "../pdfReader";
import { pageText, wordBlob, wordName } from "./wordDocument";

const item = (str: string): PdfTextItem => ({ str, transform: [1, 0, 0, 1, 0, 0], width: 1, height: 1 });

/** document.xml's paragraphs, each as its runs: text, "br" for a line break, "page" for a page break. */
async function paragraphsOf(blob: Blob): Promise<string[][]> {
  const zip = await JSZip.loadAsync(await blob.arrayBuffer());
  const xml = await zip.file("word/document.xml")!.async("string");
  const body = xml.slice(xml.indexOf("<w:body>"), xml.indexOf("</w:body>"));
  return [...body.matchAll(/<w:p>([\s\S]*?)<\/w:p>/g)].map(([, paragraph]) =>
    [...paragraph!.matchAll(/<w:r>([\s\S]*?)<\/w:r>/g)].map(([, run]) => {
      if (run!.includes('w:type="page"')) return "page";
      if (run!.includes("<w:br/>")) return "br";
      return /<w:t[^>]*>([\s\S]*?)<\/w:t>/.exec(run!)?.[1] ?? "";
    }),
  );
}

describe("PDF to Word", () => {
  it("joins a page's strings with single spaces", () => {
    expect(pageText([item("Hello"), item("world"), item("again")])).toBe("Hello world again");
    expect(pageText([])).toBe("");
  });

  it("writes three pages as five paragraphs: page, break, page, break, page", async () => {
    expect(await paragraphsOf(await wordBlob(["One", "Two", "Three & <four>"]))).toEqual([
      ["One", "br"],
      ["page"],
      ["Two", "br"],
      ["page"],
      ["Three &amp; &lt;four&gt;"],
    ]);
  });

  it("writes one page as one paragraph without breaks", async () => {
    expect(await paragraphsOf(await wordBlob(["Only"]))).toEqual([["Only"]]);
  });

  it.each([
    ["report.pdf", "report.docx"],
    ["Scan.PDF", "Scan.docx"],
    ["my.pdf.copy.pdf", "my.pdf.copy.docx"],
    ["notes", "notes.docx"],
  ])("names %s as %s", (name, expected) => {
    expect(wordName(name)).toBe(expected);
  });
});
