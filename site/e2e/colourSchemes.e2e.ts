// Hex to Color and the pages that turn one colour into others: analogous, complementary,
// split complementary and triad schemes, and the inverter.

import { describe, expect, it } from "vitest";

import { INVALID_HEX_MESSAGE } from "../tools/colour/colour";
import { currentEngine } from "./harness/engines";
import { Key, pressKey } from "./harness/keys";
import { setFieldValue, settled } from "./harness/interaction";
import { browserPerFile, type ResultCell } from "./harness/toolForms";

interface Swatch {
  label: string | null;
  hex: string;
  fill: string;
}

describe(`colour model page and colour schemes (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;

  const cells = (...pairs: [string, string][]): ResultCell[] => pairs.map(([label, value]) => ({ label, value }));
  const details = (...colours: [string, string, string][]): ResultCell[] =>
    colours.flatMap(([hex, rgb, hsl]) => cells(["HEX", hex], ["RGB", rgb], ["HSL", hsl]));

  const swatches = () =>
    form.execute<Swatch[]>(
      `return [...document.querySelectorAll('.tool-workspace .colour-swatch')].map((swatch) => ({
         label: swatch.querySelector('.colour-swatch-label')?.textContent ?? null,
         hex: swatch.querySelector('.colour-swatch-hex').textContent,
         fill: getComputedStyle(swatch.querySelector('.colour-swatch-box')).backgroundColor,
       }));`,
    );
  const settledSwatches = async (expected: Swatch[]) => settled(swatches, expected);
  const swatch = (hex: string, fill: string, label: string | null = null): Swatch => ({ label, hex, fill });

  const firstCells = (count: number) => async () => (await form.resultCells()).slice(0, count);
  const errorLine = () => form.textOf(".tool-error");
  const chooserValue = () => form.execute<string>("return document.querySelector('.tool-workspace input[type=color]').value;");

  it("shows a hex colour's values and name, copies them, and refuses texts that are no colour", async () => {
    await form.openTool("/color-generators/hex-to-color");
    expect(await form.sectionLabels()).toEqual(["Input"]);
    expect(await form.fieldValue("Enter Hex Code")).toBe("#6c63ff");
    expect(await form.execute("return document.querySelector('.tool-workspace .colour-hex-field').placeholder")).toBe("#6c63ff");
    expect(await form.execute("return getComputedStyle(document.querySelector('.tool-workspace .colour-picker-preview')).backgroundColor")).toBe(
      "rgb(108, 99, 255)",
    );
    expect(await form.resultCells()).toEqual([]);

    await form.press("Convert");
    const result = [
      ...cells(["HEX", "#6C63FF"], ["RGB", "rgb(108, 99, 255)"], ["HSL", "hsl(243, 100%, 69%)"]),
      ...cells(["Red", "108"], ["Green", "99"], ["Blue", "255"], ["Hue", "243°"], ["Saturation", "100%"], ["Lightness", "69%"]),
    ];
    expect(await settled(form.resultCells, result)).toEqual(result);
    expect(await form.sectionLabels()).toEqual(["Input", "Result"]);
    expect(
      await form.execute(
        `const panel = document.querySelector('.tool-workspace .colour-hex-panel');
         const style = getComputedStyle(panel);
         return [panel.textContent, style.backgroundColor, style.color];`,
      ),
    ).toEqual(["#6C63FF", "rgb(108, 99, 255)", "rgb(255, 255, 255)"]);
    expect(await form.textOf(".colour-name-row")).toBe("Closest CSS Color NameMediumSlateBlue(#7B68EE)");
    expect(await form.textOf(".colour-subheading")).toBe("Component Values");
    expect(
      await form.execute("return [...document.querySelectorAll('.tool-workspace .colour-copy-item')].map((item) => item.title);"),
    ).toEqual(["Click to copy HEX", "Click to copy RGB", "Click to copy HSL"]);

    // A click copies the value; the item reads "✓ Copied!" for a moment, then the value again.
    await form.execute("window.__copiedTexts = [];");
    await tests.browser.session.click(await tests.browser.session.find('.tool-workspace .colour-copy-item[title="Click to copy RGB"]'));
    await tests.browser.session.waitFor("return document.querySelector('.copy-toast')?.textContent === 'Text Copied!'", { what: "the copy toast" });
    expect(await form.execute("return window.__copiedTexts;")).toEqual(["rgb(108, 99, 255)"]);
    expect((await form.resultCells())[1]).toEqual({ label: "RGB", value: "✓ Copied!" });
    const started = Date.now();
    expect((await settled(form.resultCells, result, 4_000))[1]).toEqual({ label: "RGB", value: "rgb(108, 99, 255)" });
    expect(Date.now() - started).toBeGreaterThan(800);

    // Any edit removes the result; Enter converts a valid text.
    await form.setField("Enter Hex Code", "#00FFFF");
    expect(await settled(form.resultCells, [])).toEqual([]);
    await tests.browser.session.click(await tests.browser.session.find(".tool-workspace .colour-hex-field"));
    await pressKey(tests.browser.session, Key.enter);
    expect(await settled(firstCells(1), cells(["HEX", "#00FFFF"]))).toEqual(cells(["HEX", "#00FFFF"]));
    expect(await form.textOf(".colour-name-row")).toBe("CSS Color NameCyan");
    expect(await form.execute("return getComputedStyle(document.querySelector('.tool-workspace .colour-hex-panel')).color")).toBe(
      "rgb(0, 0, 0)",
    );

    // Texts that are not a colour: the message, no preview, "Convert" disabled, Enter does nothing.
    const convertDisabled = () =>
      form.execute<boolean>("return [...document.querySelectorAll('.tool-workspace button')].find((button) => button.textContent === 'Convert').disabled;");
    for (const text of ["#6c63f", "#6c63ffaa", "#ggg"]) {
      await form.setField("Enter Hex Code", text);
      expect(await settled(() => form.textOf(".colour-field-message"), INVALID_HEX_MESSAGE)).toBe(INVALID_HEX_MESSAGE);
      expect(await form.textOf(".colour-picker-preview")).toBeNull();
      expect(await convertDisabled()).toBe(true);
    }
    await pressKey(tests.browser.session, Key.enter);
    expect(await form.resultCells()).toEqual([]);
    await form.setField("Enter Hex Code", "");
    expect(await settled(() => form.textOf(".colour-field-message"), null)).toBeNull();
    expect(await convertDisabled()).toBe(true);

    // Short, upper-case and unprefixed texts with spaces round them are normalised.
    await form.setField("Enter Hex Code", " FF0 ");
    expect(await settled(convertDisabled, false)).toBe(false);
    await form.press("Convert");
    const yellow = cells(["HEX", "#FFFF00"], ["RGB", "rgb(255, 255, 0)"]);
    expect(await settled(firstCells(2), yellow)).toEqual(yellow);
    expect(await form.textOf(".colour-name-row")).toBe("CSS Color NameYellow");
    expect(await form.execute("return getComputedStyle(document.querySelector('.tool-workspace .colour-hex-panel')).color")).toBe(
      "rgb(0, 0, 0)",
    );
  });

  it("finds the complement, the split complement, the triad and the inverse", async () => {
    await form.openTool("/color-schemes/complementary-color");
    expect(await form.sectionLabels()).toEqual(["Color"]);
    expect(await form.fieldValue("Pick a color")).toBe("#6c63ff");
    expect(await chooserValue()).toBe("#6c63ff");
    expect(await form.execute("return document.querySelector('.tool-workspace .colour-picker-text').placeholder")).toBe("#000000");
    await form.press("Find Complement");
    const complement = [swatch("#6C63FF", "rgb(108, 99, 255)", "Original"), swatch("#F6FF63", "rgb(246, 255, 99)", "Complementary")];
    expect(await settledSwatches(complement)).toEqual(complement);
    expect(await form.sectionLabels()).toEqual(["Color", "Result"]);
    expect(await form.resultCells()).toEqual(details(["#F6FF63", "246, 255, 99", "63°, 100%, 69%"]));

    // The chooser follows a valid text and keeps its colour while the text is none; pressing then
    // says so and keeps the last result.
    await form.setField("Pick a color", "#F0A");
    expect(await settled(chooserValue, "#ff00aa")).toBe("#ff00aa");
    await form.setField("Pick a color", "#zz");
    expect(await chooserValue()).toBe("#ff00aa");
    await form.press("Find Complement");
    expect(await settled(errorLine, INVALID_HEX_MESSAGE)).toBe(INVALID_HEX_MESSAGE);
    expect(await swatches()).toEqual(complement);
    await form.setField("Pick a color", "#F0A");
    expect(await settled(errorLine, null)).toBeNull();
    await form.press("Find Complement");
    const pinkComplement = [swatch("#F0A", "rgb(255, 0, 170)", "Original"), swatch("#00FF55", "rgb(0, 255, 85)", "Complementary")];
    expect(await settledSwatches(pinkComplement)).toEqual(pinkComplement);

    await form.openTool("/color-schemes/split-complementary-colors");
    expect(await form.sectionLabels()).toEqual(["Base Color"]);
    // A colour from the native chooser reaches the text field as it is.
    await form.setField("Pick a color", "#777777");
    await setFieldValue(tests.browser, ".tool-workspace input[type=color]", "#6c63ff");
    expect(await settled(() => form.fieldValue("Pick a color"), "#6c63ff")).toBe("#6c63ff");
    await form.press("Generate");
    const split = [
      swatch("#6C63FF", "rgb(108, 99, 255)", "Base"),
      swatch("#FFBA63", "rgb(255, 186, 99)", "+150°"),
      swatch("#A8FF63", "rgb(168, 255, 99)", "+210°"),
    ];
    expect(await settledSwatches(split)).toEqual(split);
    expect(await form.sectionLabels()).toEqual(["Base Color", "Split Complementary"]);
    expect(await form.resultCells()).toEqual(
      details(
        ["#6C63FF", "108, 99, 255", "243°, 100%, 69%"],
        ["#FFBA63", "255, 186, 99", "33°, 100%, 69%"],
        ["#A8FF63", "168, 255, 99", "93°, 100%, 69%"],
      ),
    );
    // The result stays when the colour changes, until the button is pressed.
    await form.setField("Pick a color", "#808080");
    expect(await swatches()).toEqual(split);
    await form.press("Generate");
    const greys = [swatch("#808080", "rgb(128, 128, 128)", "Base"), swatch("#808080", "rgb(128, 128, 128)", "+150°"), swatch("#808080", "rgb(128, 128, 128)", "+210°")];
    expect(await settledSwatches(greys)).toEqual(greys);

    await form.openTool("/color-schemes/triad-color-scheme");
    expect(await form.sectionLabels()).toEqual(["Base Color"]);
    await form.press("Generate Triad");
    const triad = [
      swatch("#6C63FF", "rgb(108, 99, 255)", "Base"),
      swatch("#FF6C63", "rgb(255, 108, 99)", "+120°"),
      swatch("#63FF6C", "rgb(99, 255, 108)", "+240°"),
    ];
    expect(await settledSwatches(triad)).toEqual(triad);
    expect(await form.sectionLabels()).toEqual(["Base Color", "Triad Colors"]);
    expect((await form.resultCells()).filter((cell) => cell.label === "HSL").map((cell) => cell.value)).toEqual([
      "243°, 100%, 69%",
      "3°, 100%, 69%",
      "123°, 100%, 69%",
    ]);

    await form.openTool("/color-modifiers/invert-color");
    expect(await form.sectionLabels()).toEqual(["Color"]);
    await form.press("Invert Color");
    const inverse = [swatch("#6C63FF", "rgb(108, 99, 255)", "Original"), swatch("#939C00", "rgb(147, 156, 0)", "Inverted")];
    expect(await settledSwatches(inverse)).toEqual(inverse);
    expect(await form.sectionLabels()).toEqual(["Color", "Result"]);
    expect(await form.resultCells()).toEqual(details(["#939C00", "147, 156, 0", "63°, 100%, 31%"]));
    // Typed without "#", the colour is taken in its normalised form.
    await form.setField("Pick a color", " 000 ");
    await form.press("Invert Color");
    const white = [swatch("#000000", "rgb(0, 0, 0)", "Original"), swatch("#FFFFFF", "rgb(255, 255, 255)", "Inverted")];
    expect(await settledSwatches(white)).toEqual(white);
  });

  it("spreads analogous colours by the number and angle chosen", async () => {
    await form.openTool("/color-schemes/analogous-color-scheme");
    expect(await form.sectionLabels()).toEqual(["Base Color", "Options"]);
    expect(await form.fieldValue("Number of colors")).toBe("5");
    expect(await form.fieldValue("Angle between")).toBe("30");
    expect(await form.textOf(".colour-angle-value")).toBe("30°");
    expect(
      await form.execute("const field = document.querySelector('.tool-workspace input[type=number]'); return [field.min, field.max];"),
    ).toEqual(["2", "12"]);
    await form.press("Generate");
    const fiveAt30 = ["#63F6FF", "#63A8FF", "#6C63FF", "#BA63FF", "#FF63F6"];
    const hexes = async (expected: string[]) =>
      (await settled(async () => (await swatches()).map((each) => each.hex), expected));
    expect(await hexes(fiveAt30)).toEqual(fiveAt30);
    expect(await form.sectionLabels()).toEqual(["Base Color", "Options", "Analogous Colors"]);
    expect((await swatches()).every((each) => each.label === null)).toBe(true);
    expect((await form.resultCells()).filter((cell) => cell.label === "HEX").map((cell) => cell.value)).toEqual(fiveAt30);

    await form.setField("Number of colors", "4");
    expect(await hexes(fiveAt30)).toEqual(fiveAt30);
    await form.press("Generate");
    expect(await hexes(fiveAt30.slice(0, 4))).toEqual(fiveAt30.slice(0, 4));
    await form.setField("Number of colors", "1");
    await form.press("Generate");
    expect(await hexes(["#63A8FF", "#6C63FF"])).toEqual(["#63A8FF", "#6C63FF"]);
    await form.setField("Number of colors", "0");
    await form.setField("Angle between", "60");
    expect(await settled(() => form.textOf(".colour-angle-value"), "60°")).toBe("60°");
    await form.press("Generate");
    // Five at 60°: −120° and +120° are the triad's colours, ±60° the outer pair of five at 30°.
    const fiveAt60 = ["#63FF6C", "#63F6FF", "#6C63FF", "#FF63F6", "#FF6C63"];
    expect(await hexes(fiveAt60)).toEqual(fiveAt60);
  });
});
