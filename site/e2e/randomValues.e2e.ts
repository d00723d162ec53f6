// The random value generators (numbers, strings, passwords, letters, names, colours) and the gradient and
// random colour pages: generate, read the result, copy it.

import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { clickByText, settled } from "./harness/interaction";
import { browserPerFile,  } from "./harness/toolForms";

const GRADIENT = ["#6c63ff", "#7b65f7", "#8a66ef", "#9968e7", "#a86adf", "#b86bd6", "#c76dce", "#d66fc6", "#e570be", "#f472b6"];
const CONSONANTS = /^[B-DF-HJ-NP-TV-Z]$/;
const LOWER_HEX = /^#[0-9a-f]{6}$/;

describe(`random value generators (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;

  const result = () => form.fieldValue("Result");
  /** Waits for the result text to change from `before`, and returns it. */
  const newResult = async (before: string | null) => {
    await tests.browser.session.waitFor(
      `const text = document.querySelector('.tool-workspace textarea[aria-label="Result"]')?.value ?? null;
       return text !== null && text !== ${JSON.stringify(before)};`,
      { what: "a new result" },
    );
    return result();
  };
  const texts = (selector: string) =>
    form.execute<string[]>("return [...document.querySelectorAll('.tool-workspace ' + arguments[0])].map((element) => element.textContent);", selector);
  const toggle = (label: string) => clickByText(tests.browser, ".tool-workspace label.check-option", label);

  /** Clicks the element and returns the one text that reached the clipboard. */
  async function copyByClicking(selector: string): Promise<string> {
    await form.execute(
      `window.__copiedTexts = [];
       document.querySelector('.copy-toast')?.setAttribute('data-e2e-seen', '');
       document.querySelector(arguments[0]).scrollIntoView({ block: 'center' });`,
      selector,
    );
    await tests.browser.session.click(await tests.browser.session.find(selector));
    await tests.browser.session.waitFor(
      "return document.querySelector('.copy-toast:not([data-e2e-seen])')?.textContent === 'Text Copied!'",
      { what: "the copy toast" },
    );
    const copied = await form.execute<string[]>("return window.__copiedTexts;");
    expect(copied).toHaveLength(1);
    return copied[0]!;
  }

  it("draws numbers, strings and passwords", async () => {
    await form.openTool("/randomness/random-number-generator");
    expect(await form.sectionLabels()).toEqual(["Range", "Options"]);
    expect([await form.fieldValue("Minimum"), await form.fieldValue("Maximum"), await form.fieldValue("Quantity")]).toEqual(["1", "100", "1"]);
    expect(await texts("label.radio-option")).toEqual([" Integers", " Decimals", " Separate lines", " One line (comma)"]);
    expect(await texts("label.check-option")).toEqual([" Allow duplicates", " Sort result"]);
    await form.setField("Maximum", "6");
    await form.setField("Quantity", "6");
    await toggle(" Allow duplicates");
    await toggle(" Sort result");
    await form.press("Generate");
    expect(await newResult(null)).toBe("1\n2\n3\n4\n5\n6");
    expect(await form.copyWith("Copy")).toBe("1\n2\n3\n4\n5\n6");
    // Seven distinct values from six: the seventh repeats one, once its draws run out.
    await form.setField("Quantity", "7");
    await form.press("Generate");
    const seven = (await newResult("1\n2\n3\n4\n5\n6")).split("\n");
    expect(seven).toHaveLength(7);
    expect(new Set(seven)).toEqual(new Set(["1", "2", "3", "4", "5", "6"]));
    // Equal bounds change nothing.
    await form.setField("Minimum", "5");
    await form.setField("Maximum", "5");
    await form.press("Generate");
    expect((await result()).split("\n")).toEqual(seven);

    await form.pick(" Decimals");
    expect(await form.fieldValue("Decimal places")).toBe("2");
    await form.setField("Minimum", "0");
    await form.setField("Maximum", "1");
    await form.setField("Decimal places", "3");
    await form.setField("Quantity", "30");
    await toggle(" Allow duplicates");
    await form.pick(" One line (comma)");
    await form.press("Generate");
    const decimals = (await newResult(seven.join("\n"))).split(", ");
    expect(decimals).toHaveLength(30);
    expect(decimals.every((value) => /^(0(\.\d{1,3})?|1)$/.test(value))).toBe(true);
    expect(decimals.map(Number)).toEqual([...decimals.map(Number)].sort((a, b) => a - b));
    // Far more decimals than rounding takes are held at its limit.
    await form.setField("Decimal places", "150");
    await form.press("Generate");
    expect((await newResult(decimals.join(", "))).split(", ")).toHaveLength(30);

    await form.openTool("/randomness/random-string-generator");
    expect(await form.sectionLabels()).toEqual(["Character Set", "Options"]);
    expect(await texts("label.radio-option")).toEqual(["Alphanumeric", "Letters only", "Numbers only", "Hexadecimal", "Custom"]);
    await form.press("Generate");
    const strings = (await newResult(null)).split("\n");
    expect(strings).toHaveLength(5);
    expect(strings.every((text) => /^[a-zA-Z0-9]{32}$/.test(text))).toBe(true);
    expect(await form.copyWith("Copy All")).toBe(strings.join("\n"));
    await form.pick("Custom");
    await form.press("Generate");
    expect(await result()).toBe(strings.join("\n"));
    await form.setField("Enter characters to use...", "😀x");
    await form.setField("Length", "0");
    await form.setField("Quantity", "3");
    await form.press("Generate");
    const custom = (await newResult(strings.join("\n"))).split("\n");
    expect(custom).toHaveLength(3);
    expect(custom.every((text) => /^(?:😀|x){32}$/u.test(text))).toBe(true);

    await form.openTool("/randomness/password-generator");
    expect(await form.sectionLabels()).toEqual(["Options"]);
    expect(await texts("label.check-option.selected")).toEqual([" a-z", " A-Z", " 0-9", " Symbols"]);
    await form.press("Generate Passwords");
    await tests.browser.session.waitFor("return document.querySelectorAll('.random-value-password-text').length === 5;", { what: "five passwords" });
    const passwords = await texts(".random-value-password-text");
    expect(passwords.every((password) => /^[^ilo01ILO]{16}$/.test(password))).toBe(true);
    expect(await form.copyWith("Copy")).toBe(passwords[0]);
    await form.setField("Length", "2");
    await form.setField("Quantity", "1");
    for (const label of [" a-z", " A-Z", " Symbols"]) await toggle(label);
    await form.press("Generate Passwords");
    expect(await settled(() => texts(".random-value-password-text").then((shown) => shown.length), 1)).toBe(1);
    expect((await texts(".random-value-password-text"))[0]).toMatch(/^[2-9]{4}$/);
    await toggle(" 0-9");
    await form.press("Generate Passwords");
    expect(await texts(".random-value-password-text")).toHaveLength(1);
  });

  it("draws letters, names and colours", async () => {
    await form.openTool("/randomness/random-letter-generator");
    expect(await form.fieldValue("Count (1–100)")).toBe("1");
    await form.setField("Count (1–100)", "20");
    await form.pick(" Consonants only");
    await form.pick(" Comma");
    await form.press("Generate");
    const letters = (await newResult(null)).split(", ");
    expect(letters).toHaveLength(20);
    expect(letters.every((letter) => CONSONANTS.test(letter))).toBe(true);
    expect(await form.copyWith("Copy")).toBe(letters.join(", "));

    await form.openTool("/randomness/random-name-generator");
    await form.setField("How many names", "3");
    await form.pick(" Female");
    await form.press("🎲 Generate Names");
    expect(await settled(() => form.sectionLabels(), ["Options", "Generated Names (3)"])).toEqual(["Options", "Generated Names (3)"]);
    const names = await texts(".random-value-name-text");
    expect(names.every((name) => /^[A-Z][a-z]+ [A-Z][a-z]+$/.test(name))).toBe(true);
    expect(await texts(".random-value-name-number")).toEqual(["1", "2", "3"]);
    expect(await form.copyWith("Copy All")).toBe(names.join("\n"));
    expect(await form.copyWith("Copy as CSV")).toBe(names.join(", "));

    await form.openTool("/randomness/random-color-picker");
    await form.setField("Number of colors", "3");
    await form.press("🎨 Generate Colors");
    await tests.browser.session.waitFor("return document.querySelectorAll('.random-value-card').length === 3;", { what: "three cards" });
    expect(await form.sectionLabels()).toEqual(["Options", "Generated Colors (3)"]);
    const hexes = await form.execute<string[]>("return [...document.querySelectorAll('.random-value-strip-part')].map((part) => part.title);");
    expect(hexes.every((hex) => LOWER_HEX.test(hex) && hex !== "#ffffff")).toBe(true);
    expect(await texts(".random-value-card-swatch")).toEqual(hexes.map((hex) => hex.toUpperCase()));
    const lines = await texts(".random-value-card-line");
    expect(lines[0]).toMatch(/^rgb\(\d{1,3}, \d{1,3}, \d{1,3}\)$/);
    expect(lines[1]).toMatch(/^hsl\(\d{1,3}°, \d{1,3}%, \d{1,3}%\)$/);
    expect(await form.copyWith("Copy All Hex")).toBe(hexes.join("\n"));
    expect(await copyByClicking(".random-value-card:nth-child(2)")).toBe(hexes[1]);
    expect(await copyByClicking(".random-value-strip-part:nth-child(3)")).toBe(hexes[2]);
  });

  it("blends gradients and draws random colour cells", async () => {
    await form.openTool("/color-generators/gradient-generator");
    expect(await form.sectionLabels()).toEqual(["Colors", "Steps"]);
    expect([await form.fieldValue("Start Color"), await form.fieldValue("End Color"), await form.fieldValue("Number of colors")]).toEqual([
      "#6c63ff",
      "#f472b6",
      "10",
    ]);
    await form.press("Generate Gradient");
    expect(await settled(() => texts(".gradient-cell"), GRADIENT.map((hex) => hex.toUpperCase()))).toEqual(GRADIENT.map((hex) => hex.toUpperCase()));
    const strip = await form.execute<string>("return getComputedStyle(document.querySelector('.gradient-strip')).backgroundImage;");
    expect(strip).toMatch(/^linear-gradient\(to right, rgb\(108, 99, 255\), /);
    expect(await copyByClicking(".gradient-cell:nth-child(4)")).toBe(GRADIENT[3]);
    // Upper-case colours and a count below the range give the two ends in lower case.
    await form.setField("Start Color", "#000");
    await form.setField("End Color", "#FFFFFF");
    await form.setField("Number of colors", "1");
    await form.press("Generate Gradient");
    expect(await settled(() => texts(".gradient-cell"), ["#000000", "#FFFFFF"])).toEqual(["#000000", "#FFFFFF"]);
    expect(await copyByClicking(".gradient-cell:nth-child(2)")).toBe("#ffffff");
    // A text that is no colour: the message, and the last gradient stays.
    await form.setField("End Color", "#12345");
    await form.press("Generate Gradient");
    expect(await form.textOf(".tool-error")).toBe("Please enter a valid hex code (e.g. #FF5733 or #F00)");
    expect(await texts(".gradient-cell")).toEqual(["#000000", "#FFFFFF"]);
    await form.setField("End Color", "#fff");
    expect(await form.textOf(".tool-error")).toBeNull();

    await form.openTool("/color-generators/random-color");
    expect(await form.sectionLabels()).toEqual(["Options"]);
    await form.setField("Number of colors", "1");
    await form.press("Generate Colors");
    await tests.browser.session.waitFor("return document.querySelectorAll('.gradient-cell').length === 1;", { what: "one cell" });
    const [shown] = await texts(".gradient-cell");
    const details = await form.resultCells();
    expect(details.map((cell) => cell.label)).toEqual(["HEX", "RGB", "HSL"]);
    expect(details[0]!.value).toBe(shown);
    expect(await copyByClicking(".gradient-cell")).toBe(shown!.toLowerCase());
    await form.setField("Number of colors", "0");
    await form.press("Generate Colors");
    await tests.browser.session.waitFor("return document.querySelectorAll('.gradient-cell').length === 6;", { what: "six cells" });
    expect(await form.sectionLabels()).toEqual(["Options", "Generated Colors"]);
    expect(await form.resultCells()).toEqual([]);
  });
});
