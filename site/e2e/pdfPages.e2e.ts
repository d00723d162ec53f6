// Merge PDF, Split PDF, Remove PDF Pages and Reorder PDF Pages. The PDFs are made here with pdf-lib,
// each page a distinct width so that the pages of a download can be told apart; every download is
// parsed with pdf-lib. Bad files: not a PDF, cut short, a broken cross-reference table, encrypted.

import { readFileSync } from "node:fs";
import { PDFDocument } from "pdf-lib";
import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { pageFiles } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

const ENCRYPTED = readFileSync(new URL("./fixtures/password-protected.pdf", import.meta.url));
const UNREADABLE = "This file is not a valid PDF document, or it is damaged.";
const ENCRYPTED_MESSAGE =
  "Input document to `PDFDocument.load` is encrypted. You can use `PDFDocument.load(..., { ignoreEncryption: true })` if you wish to load the document anyways.";

/** A PDF with one page per width, each 400 points high, with a plain cross-reference table. */
async function pdfOfWidths(widths: number[]): Promise<Uint8Array> {
  const document = await PDFDocument.create();
  for (const width of widths) document.addPage([width, 400]);
  return document.save({ useObjectStreams: false });
}

async function widthsOf(bytes: Buffer): Promise<number[]> {
  const document = await PDFDocument.load(bytes);
  return document.getPages().map((page) => page.getWidth());
}

function withBrokenCrossReferences(bytes: Uint8Array): Uint8Array {
  const text = Buffer.from(bytes).toString("latin1");
  const broken = text.replace(/xref[\s\S]*?trailer/, "xref\n0 9\nnot a table at all\ntrailer");
  expect(broken).not.toBe(text);
  return Buffer.from(broken, "latin1");
}

describe(`PDF page operations (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const files = pageFiles(tests);

  const dropPdf = (bytes: Uint8Array, name: string) => files.dropBytes(bytes, name, "application/pdf");
  const errorLine = () => form.textOf(".tool-error");
  const settledError = (expected: string | null) => settled(errorLine, expected, 10_000);
  const dropTitle = () => form.textOf(".file-drop-title");
  const buttonState = (caption: string) =>
    form.execute<string>(
      `const button = [...document.querySelectorAll('.tool-workspace button')].find((b) => b.textContent === arguments[0]);
       return button === undefined ? 'missing' : button.disabled ? 'disabled' : 'enabled';`,
      caption,
    );
  /** Presses the button, waits for its download and gives the pages' widths. */
  const savedWidths = async (caption: string, name: string) => {
    const saved = await files.saveBy(caption, 20_000);
    expect(saved.name).toBe(name);
    return widthsOf(saved.bytes);
  };
  /** Presses the button and gives the error line once it shows, the button back to `caption`. */
  const failureOf = async (caption: string, expected: string) => {
    await form.press(caption);
    const shown = await settledError(expected);
    expect(await settled(() => buttonState(caption), "enabled")).toBe("enabled");
    return shown;
  };
  /** Takes the page's errors, which must all be the console lines the page writes on purpose. */
  const takeExpectedConsoleErrors = async () => {
    const errors = await tests.browser.takePageErrors();
    expect(errors.length).toBeGreaterThan(0);
    for (const line of errors) expect(line).toMatch(/The PDF action failed|The PDF could not be read/);
  };

  it("Merge PDF joins files in list order and refuses a file that is not a PDF", async () => {
    await files.openTool("/pdf-editors/merge-pdf");
    expect(await form.sectionLabels()).toEqual(["Select PDF Files"]);
    expect(await dropTitle()).toBe("Choose PDF Files");
    expect(await form.textOf(".pdf-pages-file-count")).toBe("Select 2 or more PDF files");
    expect(await buttonState("Merge PDFs")).toBe("disabled");

    await files.bytes("first.pdf", await pdfOfWidths([301, 302]), "application/pdf");
    await files.bytes("second.pdf", await pdfOfWidths([101]), "application/pdf");
    await files.bytes("third.pdf", await pdfOfWidths([201, 202, 203]), "application/pdf");
    await files.bytes("notes.pdf", Buffer.from("plain text, renamed"), "application/pdf");
    await files.drop(["second.pdf"]);
    expect(await settled(() => form.textOf(".pdf-pages-file-count"), "1 files selected")).toBe("1 files selected");
    expect(await buttonState("Merge PDFs")).toBe("disabled");

    await files.drop(["third.pdf", "first.pdf", "second.pdf"]);
    expect(await settled(() => form.textOf(".pdf-pages-file-count"), "3 files selected")).toBe("3 files selected");
    expect(await savedWidths("Merge PDFs", "merged.pdf")).toEqual([201, 202, 203, 301, 302, 101]);
    expect(await errorLine()).toBeNull();

    await files.drop(["first.pdf", "notes.pdf"]);
    const message = "An error occurred while merging the PDFs. Ensure they are valid PDF files.";
    expect(await failureOf("Merge PDFs", message)).toBe(message);
    expect(await form.textOf(".pdf-pages-file-count")).toBe("2 files selected");
    expect(await files.downloadCount()).toBe(1);
    await takeExpectedConsoleErrors();
  });

  it("Split PDF extracts pages in ascending order; bad lists and bad files give their messages", async () => {
    await files.openTool("/pdf-editors/split-pdf");
    expect(await form.sectionLabels()).toEqual(["Select PDF File", "Page Range"]);
    expect(await dropTitle()).toBe("Choose PDF File");
    expect(await form.execute("return document.querySelector('.tool-workspace input[type=file]').accept;")).toBe("application/pdf");
    expect(await buttonState("Extract Pages")).toBe("disabled");
    await form.setField("Pages to Extract (e.g., 1, 3, 5-7)", "1, 3, 5-7, 3");
    expect(await buttonState("Extract Pages")).toBe("disabled");

    const tenPages = [110, 120, 130, 140, 150, 160, 170, 180, 190, 200];
    await dropPdf(await pdfOfWidths(tenPages), "ten.pdf");
    expect(await settled(dropTitle, "ten.pdf")).toBe("ten.pdf");
    expect(await savedWidths("Extract Pages", "extracted_pages.pdf")).toEqual([110, 130, 150, 160, 170]);

    for (const [list, error] of [
      ["7-5", "Invalid range format: Invalid range: 7-5. File has 10 pages."],
      ["0", "Invalid range format: Invalid page number: 0. File has 10 pages."],
      ["999", "Invalid range format: Invalid page number: 999. File has 10 pages."],
      [" , ", "Invalid range format: No pages specified. File has 10 pages."],
    ] as const) {
      await form.setField("Pages to Extract (e.g., 1, 3, 5-7)", list);
      expect(await failureOf("Extract Pages", error)).toBe(error);
      expect(await form.fieldValue("Pages to Extract (e.g., 1, 3, 5-7)")).toBe(list);
    }

    // A list that now reads fine clears the error on the next press; bad files keep the list.
    await form.setField("Pages to Extract (e.g., 1, 3, 5-7)", "1,,3");
    expect(await savedWidths("Extract Pages", "extracted_pages.pdf")).toEqual([110, 130]);
    expect(await errorLine()).toBeNull();

    const whole = await pdfOfWidths([110, 120, 130]);
    for (const [bytes, name, error] of [
      [Buffer.from("not a PDF at all"), "renamed.pdf", UNREADABLE],
      [whole.slice(0, 60), "truncated.pdf", UNREADABLE],
      [ENCRYPTED, "protected.pdf", ENCRYPTED_MESSAGE],
    ] as const) {
      await dropPdf(bytes, name);
      expect(await settled(dropTitle, name)).toBe(name);
      expect(await failureOf("Extract Pages", error)).toBe(error);
      expect(await form.fieldValue("Pages to Extract (e.g., 1, 3, 5-7)")).toBe("1,,3");
    }
    await dropPdf(withBrokenCrossReferences(whole), "broken-xref.pdf");
    expect(await savedWidths("Extract Pages", "extracted_pages.pdf")).toEqual([110, 130]);
    await takeExpectedConsoleErrors();
  });

  it("Remove PDF Pages counts the pages, keeps the rest in order and refuses removing all", async () => {
    await files.openTool("/pdf-editors/remove-pdf-pages");
    expect(await form.sectionLabels()).toEqual(["Select PDF File", "Pages to Remove"]);
    const field = "Enter page numbers or ranges (e.g., 2, 5-7)";
    expect(await form.execute("return document.querySelector('.tool-workspace input[type=text]').placeholder;")).toBe("2, 5-7, 10");
    expect(await buttonState("Remove Pages & Download")).toBe("disabled");

    await dropPdf(await pdfOfWidths([111, 222, 333]), "three.pdf");
    expect(await settled(() => form.textOf(".pdf-page-count"), "Document has 3 pages")).toBe("Document has 3 pages");
    expect(await form.textOf(".pdf-page-count strong")).toBe("3");
    await form.setField(field, "   ");
    expect(await buttonState("Remove Pages & Download")).toBe("disabled");
    await form.setField(field, "2, 2");
    expect(await savedWidths("Remove Pages & Download", "pages_removed_three.pdf")).toEqual([111, 333]);
    await form.setField(field, "1,,3");
    expect(await savedWidths("Remove Pages & Download", "pages_removed_three.pdf")).toEqual([222]);

    for (const [list, error] of [
      ["1-3", "Cannot remove all pages. At least one page must remain."],
      ["5-2", "Invalid range: 5-2"],
      ["0", "Invalid page number: 0"],
      ["999", "Invalid page number: 999"],
    ] as const) {
      await form.setField(field, list);
      expect(await failureOf("Remove Pages & Download", error)).toBe(error);
    }

    // An unreadable pick clears the count; pressing then asks for a file, and the list stays.
    await dropPdf(ENCRYPTED, "protected.pdf");
    expect(await settledError("Could not read this PDF file.")).toBe("Could not read this PDF file.");
    expect(await form.textOf(".pdf-page-count")).toBeNull();
    expect(await failureOf("Remove Pages & Download", "Please select a PDF file.")).toBe("Please select a PDF file.");
    expect(await form.fieldValue(field)).toBe("999");
    expect(await files.downloadCount()).toBe(2);
    await takeExpectedConsoleErrors();
  });

  it("Reorder PDF Pages fills the order, repeats and drops pages, and checks each number", async () => {
    await files.openTool("/pdf-editors/reorder-pdf-pages");
    expect(await form.sectionLabels()).toEqual(["Select PDF File", "New Page Order"]);
    const field = "Enter page numbers in the desired order, separated by commas. You can repeat or omit pages.";
    expect(await form.fieldValue(field)).toBe("");
    expect(await form.textOf(".pdf-pages-hint")).toBe('Example: "3, 1, 2" moves page 3 first, then page 1, then page 2.');
    expect(await buttonState("Reorder & Download")).toBe("disabled");

    await dropPdf(withBrokenCrossReferences(await pdfOfWidths([111, 222, 333])), "three.pdf");
    expect(await settled(() => form.fieldValue(field), "1, 2, 3")).toBe("1, 2, 3");
    expect(await form.textOf(".pdf-page-count")).toBe("Document has 3 pages");
    expect(await savedWidths("Reorder & Download", "reordered_three.pdf")).toEqual([111, 222, 333]);
    await form.setField(field, "3, 1, 1");
    expect(await savedWidths("Reorder & Download", "reordered_three.pdf")).toEqual([333, 111, 111]);

    for (const [list, error] of [
      ["4", 'Invalid page number: "4". Must be between 1 and 3.'],
      ["2, 0", 'Invalid page number: "0". Must be between 1 and 3.'],
      [",,", "No pages specified."],
    ] as const) {
      await form.setField(field, list);
      expect(await failureOf("Reorder & Download", error)).toBe(error);
    }

    // A new pick refills the order with its own pages.
    await dropPdf(await pdfOfWidths([150, 250]), "two.pdf");
    expect(await settled(() => form.fieldValue(field), "1, 2")).toBe("1, 2");
    expect(await errorLine()).toBeNull();
    await form.setField(field, "2");
    expect(await savedWidths("Reorder & Download", "reordered_two.pdf")).toEqual([250]);
    await takeExpectedConsoleErrors();
  });
});
