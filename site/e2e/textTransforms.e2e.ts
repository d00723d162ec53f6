// The text transform and list tool pages and Text Diff: main paths, a runaway pattern, copying.

import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";

import { PATTERN_STOPPED_RESULT } from "../tools/text/find-and-replace/findAndReplace";
import { TEXTS_TOO_LARGE_MESSAGE } from "../tools/text/text-diff/textDiff";
import { currentEngine, openBrowser, type Browser } from "./harness/engines";
import { openPage } from "./harness/pages";
import { clickByText, findByText, setFieldValue } from "./harness/interaction";

// In the page: the text area or input named by its aria-label or by the form label over it.
const findField = `
  const findField = (name) =>
    document.querySelector('textarea[aria-label="' + name + '"], input[aria-label="' + name + '"]') ??
    document.getElementById([...document.querySelectorAll('label.form-label')].find((label) => label.textContent === name)?.htmlFor ?? '');`;

interface DiffView {
  counters: string[][];
  rows: string[][];
}

describe(`text transform and list pages (${currentEngine()})`, () => {
  let browser: Browser;
  beforeAll(async () => {
    browser = await openBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });
  afterEach(async () => {
    expect(await browser.takePageErrors()).toEqual([]);
  });

  const openTool = (route: string) => openPage(browser, route);

  // Sets the field named by its aria-label or by the form label over it.
  async function setField(name: string, value: string): Promise<void> {
    const selector = await browser.session.execute<string>(
      `${findField}
       const field = findField(arguments[0]);
       field.setAttribute('data-e2e-field', arguments[0]);
       return '[data-e2e-field="' + arguments[0] + '"]';`,
      name,
    );
    await setFieldValue(browser, selector, value);
  }

  const clickButton = (caption: string) => clickByText(browser, "button", caption);
  // Radio and check options are clicked by their exact labels, leading spaces included.
  const choose = (label: string) => clickByText(browser, "label.radio-option", label);
  const toggle = (label: string) => clickByText(browser, "label.check-option", label);

  const result = () =>
    browser.session.execute<string | null>("return document.querySelector('textarea[aria-label=\"Result\"]')?.value ?? null");

  async function waitForResult(expected: string | null): Promise<void> {
    await browser.session.waitFor(
      `return (document.querySelector('textarea[aria-label="Result"]')?.value ?? null) === ${JSON.stringify(expected)};`,
      { what: `the result ${JSON.stringify(expected)}` },
    );
  }

  const resultLine = () => browser.session.execute<string | null>("return document.querySelector('.formula-display')?.textContent ?? null");

  it("converts case, reverses text, finds and replaces, and strips HTML", async () => {
    await openTool("/text-tools/case-converter");
    expect(await result()).toBeNull();
    await setField("Input", "hello. world!again");
    await choose("Sentence case");
    await clickButton("Convert");
    await waitForResult("Hello. World!again");
    // A new option changes nothing until the next click.
    await choose("snake_case");
    expect(await result()).toBe("Hello. World!again");
    await clickButton("Convert");
    await waitForResult("hello_worldagain");
    await setField("Input", "");
    await clickButton("Convert");
    await waitForResult("");

    await openTool("/text-tools/backwards-text-generator");
    expect(await result()).toBeNull();
    await setField("Input Text", "ab\ncd a\u{1F600}");
    await waitForResult("\uDE00\uD83Da dc\nba");
    await choose("Reverse Lines");
    await waitForResult("cd a\u{1F600}\nab");
    await setField("Input Text", "a  b c");
    await choose("Reverse Words");
    await waitForResult("c b  a");
    await setField("Input Text", "");
    await waitForResult(null);

    await openTool("/text-tools/find-and-replace");
    await setField("Input", "Hello hello HELLO");
    await browser.session.type(await browser.session.find('input[placeholder="Text to find..."]'), "hello");
    await browser.session.type(await browser.session.find('input[placeholder="Replacement text..."]'), "[$&]");
    await clickButton("Replace All");
    await waitForResult("[Hello] [hello] [HELLO]");
    expect(await resultLine()).toBe("3 replacements made");
    // The count line stands above the result.
    expect(
      await browser.session.execute(
        "return !!(document.querySelector('.formula-display').compareDocumentPosition(document.querySelector('textarea[aria-label=\"Result\"]')) & Node.DOCUMENT_POSITION_FOLLOWING)",
      ),
    ).toBe(true);
    await toggle(" Case sensitive");
    await clickButton("Replace All");
    await waitForResult("Hello [hello] HELLO");
    expect(await resultLine()).toBe("1 replacement made");
    await toggle(" Regex");
    await setField("Find", "(");
    await clickButton("Replace All");
    await waitForResult("Error: Invalid regex pattern");
    expect(await resultLine()).toBe("0 replacements made");

    await openTool("/text-tools/strip-html-tags");
    await setField("HTML Input", "<p>One</p><p>Two &amp;lt;</p><ul><li>a</li></ul>");
    await waitForResult("One\nTwo <\na\n\n");
    await toggle(" Decode HTML entities");
    await waitForResult("One\nTwo &lt;\na\n\n");
    await toggle(" Preserve line breaks");
    await waitForResult("OneTwo &lt;a");
    await setField("HTML Input", "  \n ");
    await waitForResult(null);
  });

  it("joins, deduplicates, sorts and shuffles lines", async () => {
    await openTool("/list-tools/remove-line-breaks");
    await setField("Input", "a\n\n  b  \nc");
    await clickButton("Join Lines");
    await waitForResult("a b c");
    await choose("Comma");
    await clickButton("Join Lines");
    await waitForResult("a, b, c");

    await openTool("/list-tools/remove-duplicate-lines");
    await setField("Input", "A\na\nA");
    await clickButton("Remove Duplicates");
    await waitForResult("A\na");
    expect(await resultLine()).toBe("Removed 1 duplicate line");
    await toggle(" Case sensitive comparison");
    await clickButton("Remove Duplicates");
    await waitForResult("A");
    expect(await resultLine()).toBe("Removed 2 duplicate lines");

    await openTool("/list-tools/sort-list");
    await setField("Input", "10\n9\n \n100");
    await clickButton("Sort");
    await waitForResult("10\n100\n9");
    await choose(" Numeric");
    await clickButton("Sort");
    await waitForResult("9\n10\n100");
    await choose(" Descending (Z→A)");
    await clickButton("Sort");
    await waitForResult("100\n10\n9");

    await openTool("/list-tools/list-randomizer");
    await setField("Input", "a\nb\n\nc\nd");
    await clickButton("Shuffle");
    await browser.session.waitFor("return document.querySelector('textarea[aria-label=\"Result\"]') !== null");
    const shuffled = (await result()) as string;
    expect(shuffled.split("\n").sort()).toEqual(["", "a", "b", "c", "d"]);
  });

  describe("Text Diff", () => {
    const readDiff = () =>
      browser.session.execute<DiffView>(
        `const texts = (selector) => [...document.querySelectorAll(selector)].map((element) => [...element.children].map((cell) => cell.textContent));
         return { counters: texts('.diff-counters .result-item'), rows: texts('.diff-row') };`,
      );

    it("compares two texts line by line with numbers, prefixes and colours", async () => {
      await openTool("/text-tools/text-diff");
      expect(await browser.session.execute("return document.querySelector('.diff-rows')")).toBeNull();
      await setField("Original Text", "a\nb  b\nc");
      await setField("Modified Text", "a\nc\nd");
      await clickButton("Compare");
      await browser.session.waitFor("return document.querySelectorAll('.diff-row').length === 4");
      expect(await readDiff()).toEqual({
        counters: [
          ["Unchanged", "2"],
          ["Added", "+1"],
          ["Removed", "-1"],
        ],
        rows: [
          ["1", "1", "  a"],
          ["2", "", "- b  b"],
          ["3", "2", "  c"],
          ["", "3", "+ d"],
        ],
      });
      const looks = await browser.session.execute<Record<string, string>>(
        `const look = (selector) => getComputedStyle(document.querySelector(selector));
         return {
           addedBackground: look('.diff-row-added').backgroundColor,
           removedBackground: look('.diff-row-removed').backgroundColor,
           addedWeight: look('.diff-row-added .diff-line-text').fontWeight,
           whiteSpace: look('.diff-row-removed .diff-line-text').whiteSpace,
         };`,
      );
      expect(looks).toEqual({
        addedBackground: "rgba(34, 197, 94, 0.1)",
        removedBackground: "rgba(239, 68, 68, 0.1)",
        addedWeight: "700",
        whiteSpace: "pre-wrap",
      });
    });

    it("draws a long comparison as it scrolls, and reports texts too large to compare", async () => {
      await openTool("/text-tools/text-diff");
      const lines = (prefix: string, count: number) => Array.from({ length: count }, (_, index) => `${prefix}${index}`).join("\n");
      await setField("Original Text", lines("a", 1500));
      await setField("Modified Text", lines("b", 1500));
      await clickButton("Compare");
      await browser.session.waitFor("return document.querySelector('.diff-counters') !== null");
      expect((await readDiff()).counters).toEqual([
        ["Unchanged", "0"],
        ["Added", "+1500"],
        ["Removed", "-1500"],
      ]);
      const drawn = () => browser.session.execute<number>("return document.querySelectorAll('.diff-row').length");
      const firstDrawn = await drawn();
      expect(firstDrawn).toBeLessThan(3000);
      for (let before = firstDrawn; before < 3000; before = await drawn()) {
        await browser.session.execute(
          "const rows = document.querySelector('.diff-rows'); rows.scrollIntoView(); rows.scrollTop = rows.scrollHeight;",
        );
        await browser.session.waitFor(`return document.querySelectorAll('.diff-row').length > ${before}`, {
          what: `more than ${before} rows`,
        });
      }
      expect(await drawn()).toBe(3000);

      const manyLines = "x\n".repeat(5000);
      await setField("Original Text", manyLines);
      await setField("Modified Text", manyLines);
      await clickButton("Compare");
      const message = await browser.session.waitFor<string>(
        "return document.querySelector('.tool-error')?.textContent ?? null",
      );
      expect(message).toBe(TEXTS_TOO_LARGE_MESSAGE);
      expect(await browser.session.execute("return document.querySelector('.diff-rows')")).toBeNull();
    });
  });

  it("stops a runaway pattern after its time limit and the page stays responsive", async () => {
    await openTool("/text-tools/find-and-replace");
    await setField("Input", `${"a".repeat(40)}!`);
    await setField("Find", "(a+)+$");
    await setField("Replace with", "x");
    await toggle(" Regex");
    await clickButton("Replace All");
    const busy = await browser.session.execute<{ disabled: boolean; caption: string }>(
      "const button = document.querySelector('.btn-primary'); return { disabled: button.disabled, caption: button.textContent };",
    );
    expect(busy).toEqual({ disabled: true, caption: "Replacing..." });

    // The page answers and keeps taking input while the pattern runs (in V8 it runs until stopped).
    await setField("Input", "still typing");
    const whileRunning = await browser.session.execute<{ input: string; caption: string }>(
      "return { input: document.querySelector('textarea[aria-label=\"Input\"]').value, caption: document.querySelector('.btn-primary').textContent };",
    );
    expect(whileRunning.input).toBe("still typing");
    if (browser.engine === "chromium") {
      expect(whileRunning.caption).toBe("Replacing...");
      expect(await result()).toBeNull();
    }

    // V8 runs the pattern until the page stops it. JavaScriptCore mostly gives up on it by itself within
    // about a second and reports no match, but on a loaded machine the time limit can come first. Either
    // way the run ends and the page never hangs.
    const outcomes = browser.engine === "chromium" ? [PATTERN_STOPPED_RESULT] : [PATTERN_STOPPED_RESULT, `${"a".repeat(40)}!`];
    await browser.session.waitFor(
      `return ${JSON.stringify(outcomes)}.includes(document.querySelector('textarea[aria-label="Result"]')?.value);`,
      { what: `one of the results ${JSON.stringify(outcomes)}` },
    );
    expect(await resultLine()).toBe("0 replacements made");
    const button = await findByText(browser, "button", "Replace All");
    await setField("Find", "typ");
    await browser.session.click(button);
    await waitForResult("still xing");
    expect(await resultLine()).toBe("1 replacement made");
  });

  it("copies a result through the site's copy operation", async () => {
    await openTool("/text-tools/case-converter");
    await browser.session.execute(
      `window.__copied = [];
       const writeText = navigator.clipboard.writeText.bind(navigator.clipboard);
       navigator.clipboard.writeText = (text) => { window.__copied.push(text); return writeText(text); };`,
    );
    await setField("Input", "copy me");
    await clickButton("Convert");
    await waitForResult("COPY ME");
    await clickButton("Copy");
    const toast = await browser.session.waitFor<string>("return document.querySelector('.copy-toast')?.textContent ?? null", {
      what: "the copy toast",
    });
    expect(toast).toContain("Text Copied!");
    expect(await browser.session.execute("return window.__copied")).toEqual(["COPY ME"]);
  });
});
