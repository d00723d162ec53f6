import { Document, HeadingLevel, Packer, Paragraph, TextRun } from "docx";
import { describe, expect, it } from "vitest";
import { mammothWordReader } from "./mammothWordReader";
import { readWordAsHtml, readWordAsText, wordToHtmlTexts, wordToTextTexts } from "./wordDocuments";

async function wordDocument(): Promise<ArrayBuffer> {
  const document = new Document({
    sections: [
      {
        children: [
          new Paragraph({ text: "Quarterly report", heading: HeadingLevel.HEADING_1 }),
          new Paragraph({ children: [new TextRun("Sales rose by "), new TextRun({ text: "ten", bold: true })] }),
          new Paragraph({ text: "" }),
        ],
      },
    ],
  });
  const bytes = await Packer.toBuffer(document);
  return new Uint8Array(bytes).buffer;
}

describe("the Word pages' reader", () => {
  it("reads a .docx as cleaned HTML and as raw text", async () => {
    const document = await wordDocument();
    expect(await readWordAsHtml(document, mammothWordReader)).toEqual({
      ok: true,
      text: "<h1>Quarterly report</h1>\n<p>Sales rose by <strong>ten</strong></p>",
    });
    expect(await readWordAsText(document, mammothWordReader)).toEqual({
      ok: true,
      text: "Quarterly report\n\nSales rose by ten\n\n\n\n",
    });
  });

  it.each([
    ["random bytes", () => Promise.resolve(Uint8Array.from({ length: 512 }, (_, index) => (index * 37) % 256).buffer)],
    ["no bytes", () => Promise.resolve(new ArrayBuffer(0))],
    ["a cut-off document", async () => (await wordDocument()).slice(0, 600)],
  ])("ends in the failure message for %s", async (_, bytes) => {
    const document = await bytes();
    expect(await readWordAsHtml(document, mammothWordReader)).toEqual({ ok: false, message: wordToHtmlTexts.failureMessage });
    expect(await readWordAsText(document, mammothWordReader)).toEqual({ ok: false, message: wordToTextTexts.failureMessage });
  });
});
