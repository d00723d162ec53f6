// The number representation converters: character codes, binary, hex and octal, any base, words and lists.

import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { Key, pressKey } from "./harness/keys";
import { browserPerFile,  } from "./harness/toolForms";

describe(`number representation converters (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;

  const resultText = () =>
    form.execute<string | null>("return document.querySelector('.tool-workspace textarea[aria-label=\"Result\"]')?.value ?? null;");
  const placeholderOf = (name: string) =>
    form.execute<string | null>(
      "return document.querySelector('.tool-workspace [aria-label=\"' + arguments[0] + '\"]')?.placeholder ?? null;",
      name,
    );
  const resultLabel = () => form.textOf(".result-display > .result-label");

  async function convert(input: string, expected: string[]): Promise<void> {
    await form.setField("Input", input);
    await form.press("Convert");
    expect(await settled(form.resultValues, expected)).toEqual(expected);
  }

  it("converts text to codes and back, and decimal to binary, hex and octal and back", async () => {
    await form.openTool("/numbers/ascii-converter");
    expect(await form.sectionLabels()).toEqual(["Mode", "Input", "Result"]);
    expect(await resultText()).toBe("");
    expect(await placeholderOf("Input")).toBe("Enter text (e.g. Hello)");
    await form.setField("Input", "Hello");
    await form.press("Convert");
    expect(await settled(resultText, "72 101 108 108 111")).toBe("72 101 108 108 111");
    await form.pick("Comma");
    await form.setField("Input", "Hé😀");
    await form.press("Convert");
    expect(await settled(resultText, "72, 233, 128512")).toBe("72, 233, 128512");
    // A new mode clears the result and keeps the input.
    await form.pick("ASCII → Text");
    expect(await settled(resultText, "")).toBe("");
    expect(await form.fieldValue("Input")).toBe("Hé😀");
    expect(await placeholderOf("Input")).toBe("Enter ASCII codes (e.g. 72 101 108 108 111)");
    await form.setField("Input", "72,101, 108, 0x41, 128512");
    await form.press("Convert");
    expect(await settled(resultText, "HelA😀")).toBe("HelA😀");
    expect(await form.copyWith()).toBe("HelA😀");
    await form.pick("Space");
    await form.setField("Input", "72 x");
    await form.press("Convert");
    expect(await settled(resultText, "Error: Invalid ASCII codes")).toBe("Error: Invalid ASCII codes");

    await form.openTool("/numbers/binary-converter");
    expect(await form.sectionLabels()).toEqual(["Mode", "Input"]);
    expect(await placeholderOf("Input")).toBe("Enter decimal (e.g. 42)");
    await convert("42", ["101010"]);
    expect(await resultLabel()).toBe("Binary");
    expect(await form.formulas()).toEqual(["42₁₀ = 101010₂"]);
    await convert("-1", ["1".repeat(32)]);
    await form.pick("Binary → Decimal");
    expect(await settled(form.resultValues, [])).toEqual([]);
    expect(await placeholderOf("Input")).toBe("Enter binary (e.g. 101010)");
    await convert("2", ["Error: Invalid binary number"]);
    expect(await resultLabel()).toBe("Decimal");
    expect(await form.formulas()).toEqual(["2₂ = Error: Invalid binary number₁₀"]);

    await form.openTool("/numbers/hex-converter");
    await convert("-255", ["-FF"]);
    expect(await resultLabel()).toBe("Hexadecimal");
    expect(await form.formulas()).toEqual(["-255₁₀ = -FF₁₆"]);
    await form.pick("Hex → Decimal");
    expect(await placeholderOf("Input")).toBe("Enter hex (e.g. FF)");
    await convert("0xff", ["255"]);
    expect(await form.formulas()).toEqual(["0xff₁₆ = 255₁₀"]);

    await form.openTool("/numbers/octal-converter");
    await convert("64", ["100"]);
    expect(await form.formulas()).toEqual(["64₁₀ = 100₈"]);
    await form.pick("Octal → Decimal");
    await convert("8", ["Error: Invalid octal number"]);
    expect(await form.formulas()).toEqual(["8₈ = Error: Invalid octal number₁₀"]);
  });

  it("converts between bases and to words, and generates lists", async () => {
    await form.openTool("/numbers/number-base-converter");
    const bases = await form.optionTexts("From base");
    expect(bases).toHaveLength(35);
    expect([bases[0], bases[6], bases[8], bases[14], bases[34]]).toEqual([
      "Base 2 (Binary)",
      "Base 8 (Octal)",
      "Base 10 (Decimal)",
      "Base 16 (Hex)",
      "Base 36",
    ]);
    expect([await form.fieldValue("From base"), await form.fieldValue("To base")]).toEqual(["10", "2"]);
    await form.setField("Number", "255");
    await form.press("Convert");
    const cells = [
      { label: "Binary (2)", value: "11111111" },
      { label: "Octal (8)", value: "377" },
      { label: "Decimal (10)", value: "255" },
      { label: "Hexadecimal (16)", value: "FF" },
      { label: "Base 32", value: "7V" },
      { label: "Base 36", value: "73" },
    ];
    expect(await settled(form.resultCells, cells)).toEqual(cells);
    expect(await resultLabel()).toBe("Base 2");
    expect((await form.resultValues())[0]).toBe("11111111");
    // The caption follows the select; the figure waits for the next press.
    await form.choose("To base", "Base 16 (Hex)");
    expect(await settled(resultLabel, "Base 16")).toBe("Base 16");
    await form.press("Convert");
    const inHex = ["FF", ...cells.map((cell) => cell.value)];
    expect(await settled(form.resultValues, inHex)).toEqual(inHex);
    await form.setField("Number", "G");
    await form.press("Convert");
    expect(await settled(form.resultValues, ["Error: Invalid number"])).toEqual(["Error: Invalid number"]);
    expect(await form.resultCells()).toEqual([]);

    await form.openTool("/numbers/number-to-words");
    expect(await form.sectionLabels()).toEqual(["Enter a Number"]);
    await form.setField("e.g. 1234, -56.78, 1000000", "1234");
    await tests.browser.session.click(await tests.browser.session.find('.tool-workspace input[aria-label="Enter a Number"]'));
    await pressKey(tests.browser.session, Key.enter);
    const words = ["One Thousand Two Hundred Thirty-four"];
    expect(await settled(form.resultValues, words)).toEqual(words);
    expect(await form.copyWith()).toBe("one thousand two hundred thirty-four");
    await form.setField("Enter a Number", "1000000000000000");
    await form.press("Convert to Words");
    expect(await settled(form.resultValues, ["Number too large"])).toEqual(["Number too large"]);

    await form.openTool("/numbers/generate-list-numbers");
    expect(await form.sectionLabels()).toEqual(["Range", "Formatting"]);
    await form.press("Generate");
    const hundred = Array.from({ length: 100 }, (_, index) => index + 1).join("\n");
    expect(await settled(resultText, hundred)).toBe(hundred);
    await form.setField("Start", "10");
    await form.setField("End", "1");
    await form.setField("Step", "-3");
    await form.pick("Comma");
    await form.press("Generate");
    expect(await settled(resultText, "10, 7, 4, 1")).toBe("10, 7, 4, 1");
    // A step away from End generates nothing and leaves the last list.
    await form.setField("Step", "3");
    await form.press("Generate");
    expect(await resultText()).toBe("10, 7, 4, 1");
    await form.setField("Start", "1");
    await form.setField("End", "3");
    await form.setField("Step", "1");
    await form.setField("Prefix per number", "item_");
    await form.setField("Suffix per number", ".jpg");
    await form.pick("New line");
    await form.press("Generate");
    const files = "item_1.jpg\nitem_2.jpg\nitem_3.jpg";
    expect(await settled(resultText, files)).toBe(files);
    expect(await form.copyWith()).toBe(files);
  });
});
