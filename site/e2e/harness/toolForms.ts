// Working a tool's form as a user would, for the calculator and converter pages: fields and selects
// found by the label over them, radio pills and buttons by their text, results read from the shared
// result classes.

import { afterAll, afterEach, beforeAll, expect } from "vitest";
import { openBrowser, type Browser } from "./engines";
import { clickByText, setFieldValue } from "./interaction";
import { openPage } from "./pages";

export interface ResultCell {
  label: string;
  value: string;
}

// In the page: the control of the form group whose label reads `name`, else the field with that
// aria-label or placeholder; marked so that the driver can address it.
const markControl = `
  const name = arguments[0];
  const label = [...document.querySelectorAll('.tool-workspace label.form-label')].find((candidate) => candidate.textContent === name);
  const control =
    (label && (document.getElementById(label.htmlFor) ?? label.parentElement.querySelector('input, select, textarea'))) ??
    document.querySelector('.tool-workspace [aria-label="' + name + '"], .tool-workspace [placeholder="' + name + '"]');
  if (!control) throw new Error('no field named ' + name);
  control.setAttribute('data-e2e-control', name);
  return '[data-e2e-control="' + name + '"]';`;

export type ToolForms = ReturnType<typeof toolForms>;

/**
 * One browser for the tests of a file, called inside its `describe`: opened before the first test and
 * closed after the last; after each test the page must have reported no error.
 */
export function browserPerFile(): { readonly browser: Browser; readonly form: ToolForms } {
  let browser: Browser | undefined;
  const opened = () => {
    if (browser === undefined) throw new Error("the browser is not open yet");
    return browser;
  };
  beforeAll(async () => {
    browser = await openBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });
  afterEach(async () => {
    expect(await opened().takePageErrors()).toEqual([]);
  });
  return {
    get browser() {
      return opened();
    },
    form: toolForms(opened),
  };
}

/** Works the tool page of the browser that `currentBrowser` gives at the time of each call. */
export function toolForms(currentBrowser: () => Browser) {
  const execute = <T>(script: string, ...args: unknown[]) => currentBrowser().session.execute<T>(script, ...args);
  const controlSelector = (name: string) => execute<string>(markControl, name);

  return {
    execute,

    /** Opens a tool page and records every text handed to the clipboard while still writing it there. */
    async openTool(route: string): Promise<void> {
      await openPage(currentBrowser(), route);
      await execute(
        `const clipboard = navigator.clipboard;
         const writeText = clipboard.writeText.bind(clipboard);
         window.__copiedTexts = [];
         clipboard.writeText = (text) => { window.__copiedTexts.push(text); return writeText(text); };`,
      );
    },

    /** Sets the text of the field named by its label, aria-label or placeholder, as typing would. */
    async setField(name: string, value: string): Promise<void> {
      await setFieldValue(currentBrowser(), await controlSelector(name), value);
    },

    /** Chooses the option whose text is `optionText` in the select named by its label. */
    async choose(name: string, optionText: string): Promise<void> {
      const selector = await controlSelector(name);
      const value = await execute<string | null>(
        "return [...document.querySelector(arguments[0]).options].find((option) => option.text === arguments[1])?.value ?? null;",
        selector,
        optionText,
      );
      if (value === null) throw new Error(`no option ${optionText} in ${name}`);
      await setFieldValue(currentBrowser(), selector, value);
    },

    /** The text of a field or select named by its label ("" for an empty field). */
    async fieldValue(name: string): Promise<string> {
      return execute<string>("return document.querySelector(arguments[0]).value;", await controlSelector(name));
    },

    /** The option texts of a select named by its label. */
    async optionTexts(name: string): Promise<string[]> {
      return execute<string[]>(
        "return [...document.querySelector(arguments[0]).options].map((option) => option.text);",
        await controlSelector(name),
      );
    },

    /** Clicks the radio pill that reads `label`. */
    pick: (label: string) => clickByText(currentBrowser(), ".tool-workspace label.radio-option", label),

    /** Clicks the workspace button whose caption is `caption`. */
    press: (caption: string) => clickByText(currentBrowser(), ".tool-workspace button", caption),

    /** The labels of the workspace's panels, in order. */
    sectionLabels: () =>
      execute<string[]>("return [...document.querySelectorAll('.tool-workspace .section-label')].map((label) => label.textContent);"),

    /** The texts of every `.result-value`, in order. */
    resultValues: () =>
      execute<string[]>("return [...document.querySelectorAll('.tool-workspace .result-value')].map((value) => value.textContent);"),

    /** The cells of the result grid, in order. */
    resultCells: () =>
      execute<ResultCell[]>(
        `return [...document.querySelectorAll('.tool-workspace .result-item')].map((item) => ({
           label: item.querySelector('.result-label')?.textContent ?? '',
           value: item.querySelector('.result-value')?.textContent ?? '',
         }));`,
      ),

    /** The texts of every formula line, in order. */
    formulas: () =>
      execute<string[]>("return [...document.querySelectorAll('.tool-workspace .formula-display')].map((line) => line.textContent);"),

    /** The text of the first element matching `selector` in the workspace, or null. */
    textOf: (selector: string) =>
      execute<string | null>("return document.querySelector('.tool-workspace ' + arguments[0])?.textContent ?? null;", selector),

    /** Clicks a copy button and waits for the toast; returns the one text that reached the clipboard. */
    async copyWith(caption = "Copy"): Promise<string> {
      // A copy draws a new toast element, so one still shown from an earlier copy is told apart by a mark.
      await execute("window.__copiedTexts = []; document.querySelector('.copy-toast')?.setAttribute('data-e2e-seen', '');");
      await clickByText(currentBrowser(), ".tool-workspace button", caption);
      await currentBrowser().session.waitFor(
        "return document.querySelector('.copy-toast:not([data-e2e-seen])')?.textContent === 'Text Copied!'",
        { what: "the copy toast" },
      );
      const copied = await execute<string[]>("return window.__copiedTexts;");
      expect(copied).toHaveLength(1);
      return copied[0]!;
    },
  };
}
