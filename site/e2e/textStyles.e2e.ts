// Unicode text styles, the markup converters, the Word pages and the word cloud, end to end.

import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { Document, HeadingLevel, Packer, Paragraph, TextRun } from "docx";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";

import { previewNote, previewOfText } from "../frame/widgets/textPreview";
import { htmlToMarkdown } from "../tools/text/html-to-markdown/htmlToMarkdown";
import { markdownToHtml } from "../tools/text/markdown-to-html/markdownToHtml";
import { fancyTextStyles, styleConverterPages } from "../tools/text/unicodeStyles/stylePages";
import { applyFixedConversion } from "../tools/text/unicodeStyles/unicodeStyles";
import { wordToHtmlTexts, wordToTextTexts } from "../tools/text/wordDocuments";
import { currentEngine, openBrowser, type Browser } from "./harness/engines";
import { openPage } from "./harness/pages";
import { clickByText, findByText as findElementByText, setFieldValue } from "./harness/interaction";
import { sleep } from "./harness/webdriver";

const combiningMarks = /\p{M}/gu;
// The glitch blocks: box drawing (U+2500 to U+257F), block elements and geometric shapes.
const glitchBlocks = /[\u2500-\u25ff]/gu;

describe(`text styles, markup and word cloud (${currentEngine()})`, () => {
  let browser: Browser;
  let fixtures: string;
  beforeAll(async () => {
    browser = await openBrowser();
    fixtures = mkdtempSync(path.join(tmpdir(), "pocketbench-text-"));
  });
  afterAll(async () => {
    await browser?.close();
    if (fixtures) rmSync(fixtures, { recursive: true, force: true });
  });
  afterEach(async () => {
    expect(await browser.takePageErrors()).toEqual([]);
  });

  const session = () => browser.session;
  const quoted = (text: string) => JSON.stringify(text);

  const findByText = (selector: string, text: string) => findElementByText(browser, selector, text);
  const clickButton = (text: string) => clickByText(browser, "button", text);
  const setValue = (selector: string, value: string | number) => setFieldValue(browser, selector, value);

  const valueOf = (selector: string) =>
    session().execute<string | null>(`return document.querySelector(arguments[0])?.value ?? null;`, selector);

  // The field's value once it is there and not empty.
  const waitForValue = (selector: string, what: string) =>
    session().waitFor<string>(`return document.querySelector(${quoted(selector)})?.value || null;`, { what });

  // The decorated field's value once its bare letters are the whole typed text, not a result of the first keys.
  const waitForDecorated = (selector: string, typed: string, what: string) =>
    session().waitFor<string>(
      `const value = document.querySelector(${quoted(selector)})?.value ?? "";
       return value.replace(${combiningMarks}, "").replace(${glitchBlocks}, "") === ${quoted(typed)} ? value : null;`,
      { what },
    );

  const buttonDisabled = (label: string) =>
    session().execute<boolean>(
      `return [...document.querySelectorAll('button')].find((button) => button.textContent === arguments[0]).disabled;`,
      label,
    );

  const waitForCopyToast = () =>
    session().waitFor("return document.querySelector('.copy-toast')?.textContent.includes('Text Copied!')", {
      what: "the copy toast",
    });

  async function copyAndSeeToast(buttonText: string): Promise<void> {
    await clickButton(buttonText);
    await waitForCopyToast();
  }

  describe("Unicode text styles", () => {
    const input = 'textarea[aria-label="Input"]';
    const result = 'textarea[aria-label="Result"]';

    it("converts typed text live on every single-style page, and copies the result", async () => {
      const text = "Hi there 42!";
      for (const page of styleConverterPages) {
        await openPage(browser, page.route);
        expect(await valueOf(result)).toBeNull();
        await session().type(await session().find(input), text);
        const expected = applyFixedConversion(page.conversion, text);
        await session().waitFor(`return document.querySelector(${quoted(result)})?.value === ${quoted(expected)}`, {
          what: `the ${page.conversion} result`,
        });
      }
      await copyAndSeeToast("Copy");
    });

    it("shows the start of the result of a 5 MB paste and copies all of it", async () => {
      await openPage(browser, "/text-generators/bold-text-generator");
      const text = `${"Hello world ".repeat(40)}\n`.repeat(10_400);
      const expected = applyFixedConversion("bold", text);
      // Bold letters are surrogate pairs and the 100,000-unit cut falls inside one: 99,999 are shown.
      const { shown } = previewOfText(expected);
      await setValue(input, text);
      await findByText(".result-preview-note", previewNote(shown.length, expected.length));
      expect(await valueOf(result)).toBe(shown);

      await session().execute(
        `const clipboard = navigator.clipboard;
         const writeText = clipboard.writeText.bind(clipboard);
         clipboard.writeText = (copied) => { window.__copied = copied; return writeText(copied); };`,
      );
      await copyAndSeeToast("Copy");
      // The last whole line: a fixed-length tail could begin with half a pair, which the driver cannot carry.
      const copied = await session().execute<{ length: number; lastLine: string }>(
        `const copied = window.__copied;
         return { length: copied.length, lastLine: copied.slice(copied.lastIndexOf('\\n', copied.length - 2) + 1) };`,
      );
      const lastLine = expected.slice(expected.lastIndexOf("\n", expected.length - 2) + 1);
      expect(copied).toEqual({ length: expected.length, lastLine });
    });

    it("adds zalgo marks at the chosen intensity and draws anew on Regenerate", async () => {
      await openPage(browser, "/text-generators/zalgo-text-generator");
      await findByText("label", "Intensity: 5");
      await session().type(await session().find(input), "ab c");
      const atFive = await waitForDecorated(result, "ab c", "the zalgo result");
      expect(atFive.replace(combiningMarks, "")).toBe("ab c");
      // 5 above, 1 in the middle and 5 below each letter; the space stays bare.
      expect(atFive.match(combiningMarks)).toHaveLength(3 * 11);

      await setValue('input[type="range"]', 1);
      await findByText("label", "Intensity: 1");
      const atOne = await session().waitFor<string>(
        `const value = document.querySelector(${quoted(result)}).value;
         return value.match(/\\p{M}/gu).length === 9 ? value : null;`,
        { what: "three marks a letter at intensity 1" },
      );
      await clickButton("Regenerate");
      const redrawn = await session().waitFor<string>(
        `const value = document.querySelector(${quoted(result)}).value;
         return value !== ${quoted(atOne)} ? value : null;`,
        { what: "a new draw" },
      );
      expect(redrawn.replace(combiningMarks, "")).toBe("ab c");
      expect(redrawn.match(combiningMarks)).toHaveLength(9);
    });

    it("adds glitch marks and blocks to every character but spaces", async () => {
      await openPage(browser, "/text-generators/glitch-text-generator");
      await session().type(await session().find(input), "ab c");
      const glitched = await waitForDecorated(result, "ab c", "the glitch result");
      expect(glitched.replace(combiningMarks, "").replace(glitchBlocks, "")).toBe("ab c");
      expect(glitched.match(combiningMarks)).toHaveLength(3 * 2);
    });

    it("shows the 18 fancy styles while there is text, each with its own copy", async () => {
      await openPage(browser, "/text-generators/fancy-text-generator");
      await session().type(await session().find('textarea[aria-label="Your Text"]'), "Fancy 7");
      const expected = fancyTextStyles.map(({ heading, conversion }) => ({
        heading,
        value: applyFixedConversion(conversion, "Fancy 7"),
        copy: "Copy",
      }));
      // The results of the whole text, not of the first keys.
      await session().waitFor(
        `const values = [...document.querySelectorAll('.fancy-text-results textarea')].map((field) => field.value);
         return JSON.stringify(values) === ${quoted(JSON.stringify(expected.map(({ value }) => value)))};`,
        { what: "18 results of the whole text" },
      );
      const shown = await session().execute<{ heading: string; value: string; copy: string }[]>(
        `return [...document.querySelectorAll('.fancy-text-results .tool-section')].map((section) => ({
           heading: section.querySelector('.section-label').textContent,
           value: section.querySelector('textarea').value,
           copy: section.querySelector('button').textContent,
         }));`,
      );
      expect(shown).toEqual(expected);
      await session().click(await session().find(".fancy-text-results .tool-section:nth-child(3) button"));
      await waitForCopyToast();

      await setValue('textarea[aria-label="Your Text"]', "");
      await session().waitFor("return document.querySelector('.fancy-text-results') === null", { what: "the results to go" });
    });
  });

  describe("markup converters", () => {
    it("converts Markdown to HTML and previews it in a sandbox where its scripts do not run", async () => {
      const input = 'textarea[aria-label="Markdown Input"]';
      await openPage(browser, "/text-tools/markdown-to-html");
      const markdown =
        "# Title\n\nSome **bold** text\n\n- one\n- two\n\n" +
        `<img src="x" onerror="localStorage.setItem('pocketbench-e2e-preview', 'ran'); parent.__previewScriptRan = true">`;
      await session().execute("localStorage.removeItem('pocketbench-e2e-preview')");
      await setValue(input, markdown);
      await clickButton("Convert to HTML");

      const expected = markdownToHtml(markdown);
      expect(await waitForValue('textarea[aria-label="HTML Code"]', "the HTML code")).toBe(expected);
      expect(await session().execute("return document.querySelector('[role=tab][aria-selected=true]').textContent")).toBe(
        "HTML Code",
      );
      await copyAndSeeToast("Copy HTML");

      await clickButton("Preview");
      const frame = await session().find("iframe.html-preview");
      const attributes = await session().execute<{ sandbox: string | null; srcdoc: string }>(
        `const frame = document.querySelector('iframe.html-preview');
         return { sandbox: frame.getAttribute('sandbox'), srcdoc: frame.getAttribute('srcdoc') };`,
      );
      expect(attributes.sandbox).toBe("");
      expect(attributes.srcdoc).toContain(expected);

      await session().switchToFrame(frame);
      try {
        expect(await session().text(await session().find("h1"))).toBe("Title");
      } finally {
        await session().switchToFrame(null);
      }
      // Give the broken image time to fail: its handler must not have reached the page or its storage.
      await new Promise((resolve) => setTimeout(resolve, 500));
      expect(
        await session().execute("return [localStorage.getItem('pocketbench-e2e-preview'), window.__previewScriptRan ?? null]"),
      ).toEqual([null, null]);
      expect(await valueOf('textarea[aria-label="HTML Code"]')).toBeNull();
    });

    it("converts HTML to Markdown", async () => {
      const input = 'textarea[aria-label="HTML Input"]';
      await openPage(browser, "/text-tools/html-to-markdown");
      const html = '<h2>Notes</h2>\n<p>One<br>Two <b>bold</b> &amp;lt;</p>\n<ol><li>a</li><li>b</li></ol>';
      await setValue(input, html);
      await clickButton("Convert to Markdown");
      expect(await waitForValue('textarea[aria-label="Markdown Output"]', "the Markdown")).toBe(htmlToMarkdown(html));
      await copyAndSeeToast("Copy Markdown");
    });
  });

  describe("Word pages", () => {
    let report: string;
    let broken: string;
    beforeAll(async () => {
      const document = new Document({
        sections: [
          {
            children: [
              new Paragraph({ text: "Quarterly report", heading: HeadingLevel.HEADING_1 }),
              new Paragraph({ children: [new TextRun("Sales rose by "), new TextRun({ text: "ten", bold: true }), new TextRun(" percent.")] }),
            ],
          },
        ],
      });
      report = path.join(fixtures, "report.docx");
      writeFileSync(report, await Packer.toBuffer(document));
      broken = path.join(fixtures, "x.docx");
      writeFileSync(broken, Uint8Array.from({ length: 4096 }, (_, index) => (index * 151 + 7) % 256));
    });

    const fileInput = 'input[type="file"]';

    // How often the document library's script was fetched. Only Chromium has the resource timing to tell:
    // the shell records none for its own scheme.
    async function expectReaderFetches(count: number): Promise<void> {
      if (browser.engine !== "chromium") return;
      const fetches = await session().execute<number>(
        "return performance.getEntriesByType('resource').filter((entry) => entry.name.includes('mammoth.browser')).length",
      );
      expect(fetches).toBe(count);
    }

    async function choose(file: string): Promise<void> {
      await session().type(await session().find(fileInput), file);
      await findByText(".selected-file", `Selected: ${path.basename(file)}`);
    }

    it("converts a .docx to HTML with a sandboxed preview, and fails cleanly on a broken file", async () => {
      await openPage(browser, "/text-tools/word-to-html");
      expect(
        await session().execute(
          `const zone = document.querySelector('.file-drop-zone');
           const input = zone.querySelector('input[type="file"]');
           return [zone.textContent, input.accept, input.multiple];`,
        ),
      ).toEqual([
        "📄Drop a Word document here or click to browseor drag and drop them here",
        ".docx,.doc,application/vnd.openxmlformats-officedocument.wordprocessingml.document",
        false,
      ]);
      expect(await buttonDisabled(wordToHtmlTexts.actionLabel)).toBe(true);

      await choose(report);
      expect(await buttonDisabled(wordToHtmlTexts.actionLabel)).toBe(false);
      // The document reader is fetched by the first conversion, not with the page.
      await expectReaderFetches(0);
      await clickButton(wordToHtmlTexts.actionLabel);
      expect(await waitForValue('textarea[aria-label="HTML Output"]', "the HTML output")).toBe(
        "<h1>Quarterly report</h1>\n<p>Sales rose by <strong>ten</strong> percent.</p>",
      );
      await expectReaderFetches(1);
      expect(await session().execute("return document.querySelector('iframe.html-preview').getAttribute('sandbox')")).toBe("");
      await copyAndSeeToast("Copy");

      await choose(broken);
      expect(await valueOf('textarea[aria-label="HTML Output"]')).toBeNull();
      await clickButton(wordToHtmlTexts.actionLabel);
      await findByText("[role=alert]", wordToHtmlTexts.failureMessage);
      expect(await valueOf('textarea[aria-label="HTML Output"]')).toBeNull();
      expect(await buttonDisabled(wordToHtmlTexts.actionLabel)).toBe(false);
    });

    it("extracts the text of a .docx with its counts, and fails cleanly on a broken file", async () => {
      await openPage(browser, "/text-tools/word-to-text");
      await choose(broken);
      await clickButton(wordToTextTexts.actionLabel);
      await findByText("[role=alert]", wordToTextTexts.failureMessage);

      await choose(report);
      expect(await session().execute("return document.querySelector('[role=alert]')")).toBeNull();
      await clickButton(wordToTextTexts.actionLabel);
      const text = "Quarterly report\n\nSales rose by ten percent.\n\n";
      expect(await waitForValue('textarea[aria-label="Extracted Text"]', "the extracted text")).toBe(text);
      await findByText(".formula-display", `${text.length} characters · 7 words`);
      await copyAndSeeToast("Copy");
    });
  });

  describe("word cloud", () => {
    const input = 'textarea[aria-label="Input Text"]';
    const colouredPixels = `
      const canvas = document.querySelector('.word-cloud-preview canvas');
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let coloured = 0;
      for (let index = 0; index < pixels.length; index += 4) {
        if (pixels[index + 3] === 255 && (pixels[index] < 250 || pixels[index + 1] < 250 || pixels[index + 2] < 250)) coloured++;
      }
      return coloured;`;

    it("draws the words on the 800 × 600 image and offers it as a PNG", async () => {
      await openPage(browser, "/text-generators/word-cloud-generator");
      expect(await buttonDisabled("Generate Word Cloud")).toBe(true);
      await session().type(await session().find(input), "   ");
      expect(await buttonDisabled("Generate Word Cloud")).toBe(true);
      expect(await session().execute<number>(colouredPixels)).toBe(0);
      expect(await session().execute("return document.querySelector('.word-cloud-preview canvas').width")).toBe(800);

      // Only stop words and one-letter words: nothing is counted, so there is no image to save.
      await setValue(input, "the a I");
      await clickButton("Generate Word Cloud");
      await sleep(300);
      expect(await session().execute("return document.querySelector('.word-cloud-download')")).toBeNull();

      await setValue(input, "river stone river mountain river stone forest cloud the and");
      await clickButton("Generate Word Cloud");
      await findByText("button", "⬇ Download as PNG");
      expect(await session().execute<number>(colouredPixels)).toBeGreaterThan(500);
    });
  });
});
