// Word to PDF, PDF to Word and PDF to Excel. PDFs with text at known positions are made here with
// pdf-lib and Word files with the docx writer; every download is parsed: the .xlsx with SheetJS, the
// .docx unzipped and its document.xml read, the PDF with pdf-lib.

import { readFileSync } from "node:fs";
import { crc32, deflateSync } from "node:zlib";
import { Document, ExternalHyperlink, HeadingLevel, ImageRun, Packer, Paragraph, TextRun } from "docx";
import JSZip from "jszip";
import { PDFDocument, StandardFonts } from "pdf-lib";
import { describe, expect, it } from "vitest";
import { read, utils } from "xlsx";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { pageFiles } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

const ENCRYPTED = readFileSync(new URL("./fixtures/password-protected.pdf", import.meta.url));
const UNREADABLE = "This file is not a valid PDF document, or it is damaged.";
const DOCX_TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
/** A solid red PNG of this size, which the Word reader shows at its natural size. */
function redPng(width: number, height: number): Buffer {
  const chunk = (type: string, data: Buffer) => {
    const body = Buffer.concat([Buffer.from(type, "latin1"), data]);
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([length, body, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const row = Buffer.concat([Buffer.from([0]), Buffer.alloc(width * 3, Buffer.from([255, 0, 0]))]);
  const pixels = deflateSync(Buffer.concat(Array.from({ length: height }, () => row)));
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header), chunk("IDAT", pixels), chunk("IEND", Buffer.alloc(0))]);
}

type Placed = [text: string, x: number, y: number];

/** A PDF with one page (A4) per list, each text drawn at its x and y in 12-point Helvetica. */
async function pdfWithTexts(pages: Placed[][]): Promise<Uint8Array> {
  const document = await PDFDocument.create();
  const font = await document.embedFont(StandardFonts.Helvetica);
  for (const texts of pages) {
    const page = document.addPage([595, 842]);
    for (const [text, x, y] of texts) page.drawText(text, { x, y, size: 12, font });
  }
  return document.save();
}

/** document.xml's paragraphs, each as its runs: their text, "br" for a line break, "page" for a page break. */
async function wordParagraphs(bytes: Buffer): Promise<string[][]> {
  const zip = await JSZip.loadAsync(bytes);
  const xml = await zip.file("word/document.xml")!.async("string");
  return [...xml.matchAll(/<w:p(?:\s[^>]*)?>([\s\S]*?)<\/w:p>/g)].map(([, paragraph]) =>
    [...paragraph!.matchAll(/<w:r(?:\s[^>]*)?>([\s\S]*?)<\/w:r>/g)].map(([, run]) => {
      if (/<w:br [^>]*w:type="page"/.test(run!)) return "page";
      if (run!.includes("<w:br/>")) return "br";
      return /<w:t[^>]*>([\s\S]*?)<\/w:t>/.exec(run!)?.[1] ?? "";
    }),
  );
}

/** A Word file with a heading, text that reads like markup, links (one to script) and an embedded picture. */
async function trickyWordFile(): Promise<Buffer> {
  const document = new Document({
    sections: [
      {
        children: [
          new Paragraph({ text: "Quarterly report", heading: HeadingLevel.HEADING_1 }),
          new Paragraph({ children: [new TextRun("<script>window.__officeRan = 'script'</script>")] }),
          new Paragraph({ children: [new TextRun("<img src=x onerror=\"window.__officeRan = 'onerror'\">")] }),
          new Paragraph({
            children: [
              new ExternalHyperlink({ link: "javascript:window.__officeRan='link'", children: [new TextRun("click me")] }),
              new TextRun(" and "),
              new ExternalHyperlink({ link: "https://example.org/kept", children: [new TextRun("a real link")] }),
            ],
          }),
          new Paragraph({ children: [new ImageRun({ type: "png", data: redPng(40, 40), transformation: { width: 40, height: 40 } })] }),
        ],
      },
    ],
  });
  return Packer.toBuffer(document);
}

describe(`PDF Office converters (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const files = pageFiles(tests);

  const errorLine = () => form.textOf(".tool-error");
  const buttonState = (caption: string) =>
    form.execute<string>(
      `const button = [...document.querySelectorAll('.tool-workspace button')].find((b) => b.textContent === arguments[0]);
       return button === undefined ? 'missing' : button.disabled ? 'disabled' : 'enabled';`,
      caption,
    );
  /** Presses the button and gives the error line once it shows, the button back to `caption`. */
  const failureOf = async (caption: string, expected: string) => {
    await form.press(caption);
    const shown = await settled(errorLine, expected, 20_000);
    expect(await settled(() => buttonState(caption), "enabled")).toBe("enabled");
    return shown;
  };
  const takeExpectedConsoleErrors = async () => {
    const errors = await tests.browser.takePageErrors();
    expect(errors.length).toBeGreaterThan(0);
    for (const line of errors) expect(line).toMatch(/The PDF action failed/);
  };
  /** Whether the first page picture of the PDF has dark pixels in its top band (the heading) and a red patch. */
  const pictureCounts = async (pdf: Buffer) => {
    const start = pdf.indexOf(Buffer.from([0xff, 0xd8, 0xff]));
    expect(start).toBeGreaterThan(0);
    const picture = await files.decode(pdf.subarray(start, pdf.indexOf(Buffer.from([0xff, 0xd9]), start) + 2), { withData: true });
    let headingDark = 0;
    let red = 0;
    const data = picture.data!;
    for (let index = 0; index < data.length; index += 4) {
      const [r, g, b] = [data[index]!, data[index + 1]!, data[index + 2]!];
      if (r < 80 && g < 80 && b < 80 && index / 4 / picture.dataWidth < 200) headingDark += 1;
      if (r > 200 && g < 60 && b < 60) red += 1;
    }
    return { headingDark: headingDark > 1000, red: red > 2000 };
  };
  const pageIntake = async (title: string, accept: string) => {
    expect(await form.textOf(".file-drop-title")).toBe(title);
    expect(await form.execute("return document.querySelector('.tool-workspace input[type=file]').accept;")).toBe(accept);
  };

  it("PDF to Excel groups text into rows and cells per page, and refuses damaged or protected files", async () => {
    await files.openTool("/pdf-converters/pdf-to-excel");
    expect(await form.sectionLabels()).toEqual(["Upload PDF File"]);
    await pageIntake("Drop a PDF file here or click to browse", "application/pdf");
    expect(await buttonState("Convert to Excel")).toBe("disabled");

    const ledger = await pdfWithTexts([
      [
        ["Na", 50, 700],
        ["me", 62, 700],
        ["Age", 150, 696],
        ["Ann", 50, 680],
        ["42", 150, 682],
        ["Bob", 50, 660],
        ["007", 150, 660],
      ],
      [],
      [["Total", 300, 400], ["Pages", 50, 120]],
    ]);
    await files.dropBytes(ledger, "ledger.PDF", "application/pdf");
    const kilobytes = (ledger.length / 1024).toFixed(1);
    expect(await settled(() => form.textOf(".pdf-office-file"), `ledger.PDF (${kilobytes} KB)`)).toBe(`ledger.PDF (${kilobytes} KB)`);

    const saved = await files.saveBy("Convert to Excel", 30_000);
    expect(saved.name).toBe("ledger.xlsx");
    const book = read(saved.bytes, { type: "buffer" });
    expect(book.SheetNames).toEqual(["Page 1", "Page 2", "Page 3"]);
    expect(utils.sheet_to_json(book.Sheets["Page 1"]!, { header: 1 })).toEqual([
      ["Name", "Age"],
      ["Ann", "42"],
      ["Bob", "007"],
    ]);
    expect(book.Sheets["Page 1"]!["B3"]).toMatchObject({ t: "s", v: "007" });
    expect(book.Sheets["Page 2"]!["!ref"]).toBeUndefined();
    expect(utils.sheet_to_json(book.Sheets["Page 3"]!, { header: 1 })).toEqual([["Total"], ["Pages"]]);
    expect(await form.textOf(".pdf-office-status")).toBeNull();
    expect(await errorLine()).toBeNull();

    await files.dropBytes(Buffer.from("plain text, renamed"), "notes.pdf", "application/pdf");
    expect(await failureOf("Convert to Excel", UNREADABLE)).toBe(UNREADABLE);
    await files.dropBytes(ENCRYPTED, "protected.pdf", "application/pdf");
    const protectedMessage = await failureOf("Convert to Excel", "This PDF is password-protected and cannot be opened.");
    expect(protectedMessage).toBe("This PDF is password-protected and cannot be opened.");
    expect(await form.textOf(".pdf-office-status")).toBeNull();
    expect(await files.downloadCount()).toBe(1);
    await takeExpectedConsoleErrors();
  });

  it("PDF to Word writes a paragraph per page with page breaks between, and refuses a damaged file", async () => {
    await files.openTool("/pdf-converters/pdf-to-word");
    expect(await form.sectionLabels()).toEqual(["Upload PDF File"]);
    await pageIntake("Drop a PDF file here or click to browse", "application/pdf");
    expect(await buttonState("Convert to Word")).toBe("disabled");

    const threePages = await pdfWithTexts([
      [["First page", 50, 700], ["R&D <notes>", 50, 600]],
      [["Second", 50, 700]],
      [["Third", 50, 700]],
    ]);
    await files.dropBytes(threePages, "story.pdf", "application/pdf");
    const line = `Selected: story.pdf (${(threePages.length / 1024).toFixed(1)} KB)`;
    expect(await settled(() => form.textOf(".pdf-office-file"), line)).toBe(line);
    const saved = await files.saveBy("Convert to Word", 30_000);
    expect(saved.name).toBe("story.docx");
    expect(await wordParagraphs(saved.bytes)).toEqual([
      ["First page R&amp;D &lt;notes&gt;", "br"],
      ["page"],
      ["Second", "br"],
      ["page"],
      ["Third"],
    ]);
    expect(await form.textOf(".pdf-office-status")).toBeNull();

    await files.dropBytes(threePages.slice(0, 80), "cut.pdf", "application/pdf");
    expect(await failureOf("Convert to Word", UNREADABLE)).toBe(UNREADABLE);
    expect(await form.textOf(".pdf-office-file")).toBe("Selected: cut.pdf (0.1 KB)");
    expect(await files.downloadCount()).toBe(1);
    await takeExpectedConsoleErrors();
  });

  it("Word to PDF draws the document on the chosen page without running anything in it, and refuses junk", async () => {
    await files.openTool("/pdf-converters/word-to-pdf");
    expect(await form.sectionLabels()).toEqual(["Upload Word Document", "Options"]);
    await pageIntake("Drop your Word file here or click to browse", `.docx,.doc,${DOCX_TYPE}`);
    expect(await form.optionTexts("Page Size")).toEqual(["A4", "Letter"]);
    expect(await form.optionTexts("Orientation")).toEqual(["Portrait", "Landscape"]);
    expect(await buttonState("Convert to PDF")).toBe("disabled");

    const word = await trickyWordFile();
    await files.dropBytes(word, "Report.DOCX", DOCX_TYPE);
    const line = `Selected: Report.DOCX (${(word.length / 1024).toFixed(1)} KB)`;
    expect(await settled(() => form.textOf(".pdf-office-file"), line)).toBe(line);

    const portrait = await files.saveBy("Convert to PDF", 60_000);
    expect(portrait.name).toBe("Report.pdf");
    const a4 = await PDFDocument.load(portrait.bytes);
    expect(a4.getPageCount()).toBe(1);
    const a4Size = a4.getPage(0).getSize();
    expect([Math.round(a4Size.width), Math.round(a4Size.height)]).toEqual([595, 842]);
    // The safe link is kept as a link; the script link is gone.
    const text = portrait.bytes.toString("latin1");
    expect(text).toContain("https://example.org/kept");
    expect(text).not.toContain("javascript");

    // The page picture holds the dark heading at its top and the red picture, on white.
    expect(await pictureCounts(portrait.bytes)).toEqual({ headingDark: true, red: true });

    // A dark theme in the page does not reach the document's look.
    await form.execute("document.documentElement.setAttribute('data-theme', 'dark');");
    await form.choose("Page Size", "Letter");
    await form.choose("Orientation", "Landscape");
    const landscape = await files.saveBy("Convert to PDF", 60_000);
    const letter = (await PDFDocument.load(landscape.bytes)).getPage(0).getSize();
    expect([Math.round(letter.width), Math.round(letter.height)]).toEqual([792, 612]);
    expect(await pictureCounts(landscape.bytes)).toEqual({ headingDark: true, red: true });
    await form.execute("document.documentElement.setAttribute('data-theme', 'light');");

    expect(
      await form.execute(
        "return [window.__officeRan ?? null, document.querySelectorAll('.pdf-office-render, .html2pdf__overlay').length];",
      ),
    ).toEqual([null, 0]);

    const junk = new JSZip();
    junk.file("junk.txt", "nothing of a Word document here");
    await files.dropBytes(await junk.generateAsync({ type: "uint8array" }), "junk.docx", DOCX_TYPE);
    const message = "Could not find main document part. Are you sure this is a valid .docx file?";
    expect(await failureOf("Convert to PDF", message)).toBe(message);
    expect(await form.fieldValue("Page Size")).toBe("letter");
    expect(await files.downloadCount()).toBe(2);
    await takeExpectedConsoleErrors();
  });
});
