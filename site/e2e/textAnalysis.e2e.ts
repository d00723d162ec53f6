// The text analysis, generator and converter pages: type or set a text, press the tool's button or
// change an option, read the result and copy it.

import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";

import { ENGLISH_WORDS } from "../tools/text/random-text-generator/randomTextGenerator";
import { currentEngine, openBrowser, type Browser } from "./harness/engines";
import { openPage } from "./harness/pages";
import { clickByText, setFieldValue } from "./harness/interaction";

interface Cell {
  label: string;
  value: string;
}

const readResultCells = `
  return [...document.querySelectorAll('.text-tool .result-item')].map((item) => ({
    label: item.querySelector('.result-label').textContent,
    value: item.querySelector('.result-value').textContent,
  }));`;

const readSectionLabels = "return [...document.querySelectorAll('.text-tool .section-label')].map((label) => label.textContent);";

describe(`text analysis and generator pages (${currentEngine()})`, () => {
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

  const execute = <T>(script: string, ...args: unknown[]) => browser.session.execute<T>(script, ...args);

  // Opens a tool and records every text handed to the clipboard while still writing it there.
  async function openTool(route: string): Promise<void> {
    await openPage(browser, route);
    await execute(
      `const clipboard = navigator.clipboard;
       const writeText = clipboard.writeText.bind(clipboard);
       window.__copiedTexts = [];
       clipboard.writeText = (text) => { window.__copiedTexts.push(text); return writeText(text); };`,
    );
  }

  const fill = (selector: string, value: string) => setFieldValue(browser, selector, value);
  const clickButton = (caption: string) => clickByText(browser, ".text-tool button", caption);
  const clickOption = (label: string) => clickByText(browser, ".text-tool label", label);
  const textOf = (selector: string) => execute<string | null>("return document.querySelector(arguments[0])?.textContent ?? null;", selector);
  const valueOf = (selector: string) => execute<string>("return document.querySelector(arguments[0]).value;", selector);

  // Clicks a copy button and waits for the toast; returns the text that reached the clipboard.
  async function copyWith(button: () => Promise<void>): Promise<string> {
    // A copy draws a new toast element, so one still shown from an earlier copy is told apart by a mark.
    await execute("window.__copiedTexts = []; document.querySelector('.copy-toast')?.setAttribute('data-e2e-seen', '');");
    await button();
    await browser.session.waitFor(
      "return document.querySelector('.copy-toast:not([data-e2e-seen])')?.textContent === 'Text Copied!'",
      { what: "the copy toast" },
    );
    const copied = await execute<string[]>("return window.__copiedTexts;");
    expect(copied).toHaveLength(1);
    return copied[0]!;
  }

  it("counts words, letters and sentences when their buttons are pressed", async () => {
    await openTool("/text-analysis/count-words");
    expect(await execute("return document.querySelector('.text-tool textarea').placeholder")).toBe("Paste text...");
    await fill(".text-tool textarea", "Hello world.\n\nSecond paragraph here!");
    expect(await execute<Cell[]>(readResultCells)).toEqual([]);
    await clickButton("Count");
    expect(await execute<Cell[]>(readResultCells)).toEqual([
      { label: "Words", value: "5" },
      { label: "Characters", value: "36" },
      { label: "Characters (no spaces)", value: "31" },
      { label: "Sentences", value: "2" },
      { label: "Paragraphs", value: "2" },
    ]);

    await openTool("/text-analysis/count-letters");
    await fill(".text-tool textarea", "b2a1b");
    await clickButton("Analyze");
    expect(await execute(readSectionLabels)).toEqual(["Input", "Character Frequency"]);
    const table = await execute<{ headers: string[]; rows: string[][]; bars: string[] }>(
      `const table = document.querySelector('.frequency-table');
       return {
         headers: [...table.querySelectorAll('th')].map((cell) => cell.textContent),
         rows: [...table.querySelectorAll('tbody tr')].map((row) => [...row.querySelectorAll('td')].slice(0, 3).map((cell) => cell.textContent)),
         bars: [...table.querySelectorAll('.frequency-bar-fill')].map((bar) => bar.style.width),
       };`,
    );
    expect(table).toEqual({
      headers: ["Char", "Count", "%", "Bar"],
      rows: [
        ["B", "2", "40.0%"],
        ["1", "1", "20.0%"],
        ["2", "1", "20.0%"],
        ["A", "1", "20.0%"],
      ],
      bars: ["40%", "20%", "20%", "20%"],
    });
    await fill(".text-tool textarea", "!!!");
    await clickButton("Analyze");
    expect(await execute(readSectionLabels)).toEqual(["Input"]);

    await openTool("/text-analysis/sentence-counter");
    await fill(".text-tool textarea", "One. Two three! Four?");
    await clickButton("Count Sentences");
    expect(await execute<Cell[]>(readResultCells)).toEqual([
      { label: "Sentences", value: "3" },
      { label: "Avg Words/Sentence", value: "1.3" },
    ]);
    const details = await execute(
      `return {
         boxes: [...document.querySelectorAll('.sentence-box')].map((box) => box.textContent),
         listHeading: document.querySelector('.text-subheading').textContent,
         list: [...document.querySelectorAll('.sentence-list li')].map((item) => item.textContent),
         listKind: document.querySelector('.sentence-list').tagName,
       };`,
    );
    expect(details).toEqual({
      boxes: ["Longest SentenceTwo three!", "Shortest SentenceOne."],
      listHeading: "All Sentences (3)",
      list: ["One.", "Two three!", "Four?"],
      listKind: "OL",
    });
  });

  it("recounts word frequencies live as the text and the options change", async () => {
    await openTool("/text-analysis/word-frequency-counter");
    const readTable = () =>
      execute<{ heading: string; rows: string[][] }>(
        `const sections = document.querySelectorAll('.text-tool .section-label');
         return {
           heading: sections[sections.length - 1].textContent,
           rows: [...document.querySelectorAll('.frequency-table tr')].map((row) => [...row.children].map((cell) => cell.textContent)),
         };`,
      );
    await browser.session.type(await browser.session.find(".text-tool textarea"), "The cat saw the hat. Don't tell the cat!");
    await browser.session.waitFor(
      "return document.querySelectorAll('.text-tool .section-label')[2]?.textContent === 'Results — 6 unique words, 9 total'",
      { what: "the table of the whole text" },
    );
    expect(await readTable()).toEqual({
      heading: "Results — 6 unique words, 9 total",
      rows: [
        ["Word", "Count", "Percentage"],
        ["the", "3", "33.3%"],
        ["cat", "2", "22.2%"],
        ["saw", "1", "11.1%"],
        ["hat", "1", "11.1%"],
        ["don't", "1", "11.1%"],
        ["tell", "1", "11.1%"],
      ],
    });

    await clickOption(" Ignore common words");
    await browser.session.waitFor(
      "return document.querySelectorAll('.text-tool .section-label')[2]?.textContent === 'Results — 5 unique words, 6 total'",
      { what: "the common words to be left out" },
    );
    await fill(".text-tool select", "4");
    await browser.session.waitFor(
      "return document.querySelectorAll('.text-tool .section-label')[2]?.textContent === 'Results — 2 unique words, 2 total'",
      { what: "the short words to be left out" },
    );
    expect((await readTable()).rows.slice(1)).toEqual([
      ["don't", "1", "50.0%"],
      ["tell", "1", "50.0%"],
    ]);

    await fill(".text-tool textarea", "   ");
    await browser.session.waitFor("return document.querySelector('.frequency-table') === null", {
      what: "the result to go for a blank text",
    });
  });

  it("checks palindromes as a whole and word by word", async () => {
    await openTool("/text-tools/palindrome-checker");
    await browser.session.type(await browser.session.find(".text-tool textarea"), "A man, a plan, a canal: Panama");
    await clickButton("Check");
    const readCheck = () =>
      execute(
        `return {
           verdict: document.querySelector('.palindrome-verdict').textContent,
           cleaned: document.querySelector('.palindrome-cleaned').textContent,
           heading: document.querySelector('.text-subheading')?.textContent ?? null,
           palindromic: [...document.querySelectorAll('.word-chip.palindromic')].map((chip) => chip.textContent),
           chips: document.querySelectorAll('.word-chip').length,
           found: document.querySelector('.palindrome-found')?.textContent ?? null,
         };`,
      );
    expect(await readCheck()).toEqual({
      verdict: "✅This IS a palindrome!",
      cleaned: 'Cleaned text: "amanaplanacanalpanama"',
      heading: "Word-by-Word Analysis",
      palindromic: ["A", "a", "a"],
      chips: 7,
      found: "Found 3 palindromic words: A, a, a",
    });

    await fill(".text-tool textarea", "Hello");
    await clickButton("Check");
    expect(await readCheck()).toEqual({
      verdict: "❌This is NOT a palindrome.",
      cleaned: 'Cleaned text: "hello"',
      heading: null,
      palindromic: [],
      chips: 0,
      found: null,
    });
  });

  it("generates lorem ipsum and random text from the options, and copies it", async () => {
    await openTool("/text-tools/lorem-ipsum-generator");
    await clickButton("Generate Lorem Ipsum");
    const lorem = await valueOf(".text-tool textarea");
    expect(lorem.startsWith("Lorem ipsum dolor sit amet, consectetur adipiscing elit. Sed do eiusmod tempor")).toBe(true);
    expect(await execute<Cell[]>(readResultCells)).toEqual([
      { label: "Paragraphs", value: "3" },
      { label: "Characters", value: String(lorem.length) },
    ]);
    expect(await copyWith(() => clickButton("Copy"))).toBe(lorem);

    await fill(".text-tool input[type='number']", "");
    await browser.session.type(await browser.session.find(".text-tool input[type='number']"), "25");
    await clickOption("HTML paragraphs");
    await clickButton("Generate Lorem Ipsum");
    const html = await valueOf(".text-tool textarea");
    expect(await valueOf(".text-tool input[type='number']")).toBe("25");
    expect(html.split("\n")).toHaveLength(20);
    expect(html.split("\n").every((line) => line.startsWith("<p>") && line.endsWith("</p>"))).toBe(true);
    expect(await execute<Cell[]>(readResultCells)).toEqual([
      { label: "Paragraphs", value: "20" },
      { label: "Characters", value: String(html.length) },
    ]);

    await openTool("/text-tools/random-text-generator");
    await clickOption("Words");
    await clickOption("Random English");
    await fill(".text-tool input[type='number']", "2.5");
    await clickButton("Generate");
    const words = (await valueOf(".text-tool textarea")).split(" ");
    expect(words).toHaveLength(2);
    expect(words.every((word) => ENGLISH_WORDS.includes(word))).toBe(true);
    expect(await copyWith(() => clickButton("Copy"))).toBe(words.join(" "));

    await clickOption("Paragraphs");
    await clickButton("Generate");
    expect((await valueOf(".text-tool textarea")).split("\n\n")).toHaveLength(2);
  });

  it("draws block letters live and confirms their copy on the button", async () => {
    await openTool("/text-generators/ascii-art-generator");
    expect(await textOf(".ascii-art")).toBeNull();
    await browser.session.type(await browser.session.find(".text-tool input[type='text']"), "Hi");
    await clickOption("# Hash");
    await fill(".text-tool input[type='range']", "0");
    await browser.session.waitFor(
      "return [...document.querySelectorAll('.text-tool .form-label')].some((label) => label.textContent === 'Letter Spacing: 0')",
      { what: "the spacing label" },
    );
    const art = (await textOf(".ascii-art"))!;
    expect(art.split("\n")[0]).toBe("#   ######");
    expect(art.split("\n")).toHaveLength(6);

    const copyButton = () => clickByText(browser, ".text-tool .section-actions button", "Copy");
    expect(await copyWith(copyButton)).toBe(art);
    expect(await textOf(".text-tool .section-actions button")).toBe("✓ Copied!");

    // Thirty widely spaced letters run past the block's width: it scrolls sideways instead of wrapping.
    await fill(".text-tool input[type='range']", "3");
    await fill(".text-tool input[type='text']", "W".repeat(30));
    const block = await execute<{ scrolls: boolean; rows: number }>(
      `const block = document.querySelector('.ascii-art');
       return { scrolls: block.scrollWidth > block.clientWidth && getComputedStyle(block).overflowX === 'auto', rows: block.textContent.split('\\n').length };`,
    );
    expect(block).toEqual({ scrolls: true, rows: 6 });
  });

  it("converts to and from Morse code with the reference always shown", async () => {
    await openTool("/text-tools/morse-code-converter");
    const placeholder = () => execute<string>("return document.querySelector('.text-tool textarea').placeholder;");
    expect(await placeholder()).toBe("Enter text to convert to Morse code...");
    const reference = await execute<{ heading: string; entries: string[] }>(
      `const entries = [...document.querySelectorAll('.morse-reference-entry')];
       return {
         heading: entries[0].closest('.tool-section').querySelector('.section-label').textContent,
         entries: entries.map((entry) => entry.querySelector('dt').textContent + ' ' + entry.querySelector('dd').textContent),
       };`,
    );
    expect(reference.heading).toBe("Morse Code Reference");
    expect(reference.entries).toHaveLength(54);
    expect(reference.entries.slice(0, 2)).toEqual(["A .-", "B -..."]);
    expect(reference.entries.at(-1)).toBe("@ .--.-.");

    await browser.session.type(await browser.session.find(".text-tool textarea"), "SOS a");
    await clickButton("Convert");
    const resultField = ".text-tool textarea[readonly]";
    expect(await valueOf(resultField)).toBe("... --- ... / .-");
    expect(await copyWith(() => clickButton("Copy"))).toBe("... --- ... / .-");

    await clickOption(" Morse → Text");
    expect(await placeholder()).toBe(
      "Enter Morse code (dots and dashes separated by spaces, words separated by /)...",
    );
    await fill(".text-tool textarea", "... --- ... / ......");
    await clickButton("Convert");
    expect(await valueOf(resultField)).toBe("SOS ?");
    expect(await execute("return document.querySelectorAll('.morse-reference-entry').length")).toBe(54);
  });

  it("extracts e-mail and web addresses once each, as links with their own copy", async () => {
    await openTool("/text-tools/extract-emails-urls");
    await fill(
      ".text-tool textarea",
      "Mail jane@example.com or bob.smith+news@mail.example.org, again jane@example.com.\n" +
        "See https://example.com/a?b=1. and http://test.org/x or https://example.com/a?b=1.",
    );
    await clickButton("Extract");
    const readExtraction = () =>
      execute(
        `return {
           counters: [...document.querySelectorAll('.text-tool .result-item')].map((item) => item.textContent),
           lists: [...document.querySelectorAll('.address-list')].map((list) => ({
             heading: list.closest('.tool-section').querySelector('.section-label').textContent,
             links: [...list.querySelectorAll('a')].map((link) => [link.textContent, link.getAttribute('href'), link.target]),
           })),
           message: document.querySelector('.text-tool-message')?.textContent ?? null,
         };`,
      );
    expect(await readExtraction()).toEqual({
      counters: ["📧 Emails Found2", "🔗 URLs Found2"],
      lists: [
        {
          heading: "📧 Emails (2)",
          links: [
            ["jane@example.com", "mailto:jane@example.com", ""],
            ["bob.smith+news@mail.example.org", "mailto:bob.smith+news@mail.example.org", ""],
          ],
        },
        {
          heading: "🔗 URLs (2)",
          links: [
            ["https://example.com/a?b=1.", "https://example.com/a?b=1.", "_blank"],
            ["http://test.org/x", "http://test.org/x", "_blank"],
          ],
        },
      ],
      message: null,
    });

    expect(await copyWith(() => clickButton("Copy All"))).toBe("jane@example.com\nbob.smith+news@mail.example.org");
    const secondUrlCopy = async () => {
      await execute(
        `const button = document.querySelectorAll('.address-list')[1].querySelectorAll('button')[1];
         button.setAttribute('data-e2e-copy', '');
         button.scrollIntoView({ block: 'center' });`,
      );
      await browser.session.click(await browser.session.find("[data-e2e-copy]"));
    };
    expect(await copyWith(secondUrlCopy)).toBe("http://test.org/x");

    await clickOption(" URLs Only");
    const urlsOnly = await execute<{ counters: string[] }>(
      "return { counters: [...document.querySelectorAll('.text-tool .result-item')].map((item) => item.textContent) };",
    );
    expect(urlsOnly.counters).toEqual(["🔗 URLs Found2"]);

    await clickOption(" Both");
    await fill(".text-tool textarea", "nothing to see here");
    await clickButton("Extract");
    expect(await readExtraction()).toEqual({
      counters: ["📧 Emails Found0", "🔗 URLs Found0"],
      lists: [],
      message: "No emails or URLs found in the text.",
    });
  });
});
