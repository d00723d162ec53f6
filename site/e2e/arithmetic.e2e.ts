// The arithmetic calculators: calculator, percentage, fraction, average, logarithm, exponent, factorial
// and the big number calculator with its worker.

import { describe, expect, it } from "vitest";

import { STOPPED_MESSAGE } from "../tools/math/big-number-calculator/calculateInWorker";
import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { browserPerFile, type ResultCell } from "./harness/toolForms";

const DECIMAL_PLACES = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"];

describe(`arithmetic calculators (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;

  const cells = (...pairs: [string, string][]): ResultCell[] => pairs.map(([label, value]) => ({ label, value }));
  const settledValues = (expected: string[]) => settled(() => form.resultValues(), expected);
  const settledCells = (expected: ResultCell[]) => settled(() => form.resultCells(), expected);
  const pickedOptions = () =>
    form.execute<string[]>("return [...document.querySelectorAll('.tool-workspace .radio-option.selected')].map((pill) => pill.textContent);");

  it("adds, divides and rounds; works out percentages and fractions", async () => {
    await form.openTool("/calculators/calculator");
    expect(await form.sectionLabels()).toEqual(["Input", "Options"]);
    expect(await form.optionTexts("Round to decimal places")).toEqual(DECIMAL_PLACES);
    expect(await form.fieldValue("Round to decimal places")).toBe("2");
    expect(await pickedOptions()).toEqual(["Add (+)"]);
    await form.setField("Number A", "1");
    await form.setField("Number B", "3");
    await form.pick("Divide (÷)");
    await form.press("Calculate");
    expect(await settledValues(["0.33"])).toEqual(["0.33"]);
    expect(await form.sectionLabels()).toEqual(["Input", "Options", "Result"]);
    expect(await form.formulas()).toEqual(["1 ÷ 3 = 0.33"]);
    // The formula line follows the fields; the result waits for the next press.
    await form.setField("Number A", "2");
    await form.pick("Multiply (×)");
    expect(await settled(() => form.formulas(), ["2 × 3 = 0.33"])).toEqual(["2 × 3 = 0.33"]);
    await form.setField("Number B", "");
    await form.press("Calculate");
    expect(await form.resultValues()).toEqual(["0.33"]);
    await form.setField("Number A", "2.5");
    await form.setField("Number B", "0");
    await form.pick("Add (+)");
    await form.choose("Round to decimal places", "0");
    await form.press("Calculate");
    expect(await settledValues(["3"])).toEqual(["3"]);
    await form.pick("Divide (÷)");
    await form.press("Calculate");
    expect(await settledValues(["Error: Division by zero"])).toEqual(["Error: Division by zero"]);
    expect(await form.formulas()).toEqual(["2.5 ÷ 0 = Error: Division by zero"]);

    await form.openTool("/calculators/percentage-calculator");
    expect(await form.sectionLabels()).toEqual(["Calculation Mode", "Input"]);
    expect(await pickedOptions()).toEqual(["What is P% of N?"]);
    expect(await form.optionTexts("Decimal places")).toEqual(DECIMAL_PLACES);
    await form.setField("P (%)", "15");
    await form.setField("N", "200");
    await form.press("Calculate");
    expect(await settledValues(["30.00"])).toEqual(["30.00"]);
    expect(await form.formulas()).toEqual(["200 × 15% = 30.00"]);
    // A new mode hides the result and relabels the fields, which keep their texts.
    await form.pick("% change from N₁ to N₂");
    expect(await settledValues([])).toEqual([]);
    expect([await form.fieldValue("N₁"), await form.fieldValue("N₂")]).toEqual(["15", "200"]);
    await form.setField("N₁", "50");
    await form.setField("N₂", "75");
    await form.press("Calculate");
    expect(await settledValues(["50.00"])).toEqual(["50.00"]);
    expect(await form.formulas()).toEqual(["((75 − 50) / 50) × 100 = 50.00%"]);
    await form.pick("N₁ is what % of N₂?");
    await form.setField("N₂", "0");
    await form.press("Calculate");
    expect(await settledValues(["Infinity"])).toEqual(["Infinity"]);
    expect(await form.formulas()).toEqual(["50 / 0 × 100 = Infinity%"]);

    await form.openTool("/calculators/fraction-calculator");
    expect(await form.sectionLabels()).toEqual(["Fractions"]);
    await form.setField("Numerator 1", "1");
    await form.setField("Denominator 1", "2");
    await form.setField("Numerator 2", "1");
    await form.setField("Denominator 2", "3");
    await form.press("Calculate");
    expect(await settledCells(cells(["Fraction", "5/6"], ["Decimal", "0.833333"]))).toEqual(
      cells(["Fraction", "5/6"], ["Decimal", "0.833333"]),
    );
    await form.setField("Numerator 2", "-1");
    await form.pick("÷");
    await form.press("Calculate");
    expect(await settledCells(cells(["Fraction", "3/-2"], ["Decimal", "-1.500000"]))).toEqual(
      cells(["Fraction", "3/-2"], ["Decimal", "-1.500000"]),
    );
    // A zero denominator leaves the last result.
    await form.setField("Denominator 2", "0");
    await form.press("Calculate");
    expect(await form.resultCells()).toEqual(cells(["Fraction", "3/-2"], ["Decimal", "-1.500000"]));
  });

  it("averages a list, takes logarithms, powers and factorials", async () => {
    await form.openTool("/calculators/average-calculator");
    expect(await form.sectionLabels()).toEqual(["Input Numbers"]);
    await form.setField("Input Numbers", "1, 2\n3,,4\nabc");
    await form.press("Calculate");
    const summary = cells(["Mean", "2.500000"], ["Count", "4"], ["Sum", "10.000000"], ["Min", "1.000000"], ["Max", "4.000000"]);
    expect(await settledCells(summary)).toEqual(summary);
    await form.setField("Input Numbers", "x, y");
    await form.press("Calculate");
    expect(await form.resultCells()).toEqual(summary);

    await form.openTool("/calculators/logarithm-calculator");
    expect(await form.fieldValue("Base")).toBe("10");
    expect(await form.fieldValue("Decimals")).toBe("6");
    await form.setField("Number", "100");
    await form.press("Calculate");
    expect(await settledValues(["2.000000"])).toEqual(["2.000000"]);
    expect(await form.formulas()).toEqual(["log₍10₎(100) = 2.000000"]);
    await form.setField("Base", "1");
    await form.press("Calculate");
    expect(await form.resultValues()).toEqual(["2.000000"]);
    expect(await form.formulas()).toEqual(["log₍1₎(100) = 2.000000"]);

    await form.openTool("/calculators/exponent-calculator");
    await form.setField("Base", "2");
    await form.setField("Exponent", "10");
    await form.press("Calculate");
    expect(await settledValues(["1024.000000"])).toEqual(["1024.000000"]);
    expect(await form.formulas()).toEqual(["2^10 = 1024.000000"]);
    await form.setField("Base", "-8");
    await form.setField("Exponent", "0.5");
    await form.choose("Decimals", "2");
    await form.press("Calculate");
    expect(await settledValues(["NaN"])).toEqual(["NaN"]);
    expect(await form.formulas()).toEqual(["-8^0.5 = NaN"]);

    await form.openTool("/calculators/factorial-calculator");
    const resultLabel = () => form.textOf(".result-display .result-label");
    const isSmallType = () => form.execute<boolean>("return document.querySelector('.tool-workspace .result-display').classList.contains('arithmetic-long-result');");
    await form.setField("Number (n)", "25");
    await form.press("Calculate");
    expect(await settledValues(["15511210043330985984000000"])).toEqual(["15511210043330985984000000"]);
    expect(await resultLabel()).toBe("25! =");
    expect(await isSmallType()).toBe(false);
    await form.setField("Number (n)", "30");
    await form.press("Calculate");
    expect(await settledValues(["265252859812191058636308480000000"])).toEqual(["265252859812191058636308480000000"]);
    expect(await isSmallType()).toBe(true);
    await form.setField("Number (n)", "1000");
    await form.press("Calculate");
    const digitCount = () => form.execute<number>("return document.querySelector('.tool-workspace .result-value').textContent.length;");
    expect(await settled(digitCount, 2568)).toBe(2568);
    // The digits break anywhere: the box is no wider than its panel.
    expect(
      await form.execute<boolean>(
        "const box = document.querySelector('.tool-workspace .result-display'); return box.scrollWidth <= box.clientWidth;",
      ),
    ).toBe(true);
    await form.setField("Number (n)", "1001");
    await form.press("Calculate");
    expect(await digitCount()).toBe(2568);
    expect(await resultLabel()).toBe("1001! =");
  });

  it("calculates big numbers in a worker and stops a long calculation", async () => {
    await form.openTool("/calculators/big-number-calculator");
    expect(await form.sectionLabels()).toEqual(["Input"]);
    expect(await pickedOptions()).toEqual(["+"]);
    await form.setField("Number A", " 0x10 ");
    await form.pick("×");
    await form.setField("Number B", "2");
    await form.press("Calculate");
    expect(await settledValues(["32"])).toEqual(["32"]);
    await form.setField("Number A", "-7");
    await form.pick("÷");
    await form.press("Calculate");
    expect(await settledValues(["-3"])).toEqual(["-3"]);
    await form.setField("Number B", "0");
    await form.press("Calculate");
    expect(await settledValues(["Error: Division by zero"])).toEqual(["Error: Division by zero"]);
    await form.setField("Number A", "1.5");
    await form.press("Calculate");
    expect(await settledValues(["Error: Invalid number format"])).toEqual(["Error: Invalid number format"]);

    // (10^6000 − 1)² has 12,000 digits: the box shows the first 10,000 and the copy takes them all.
    const nines = "9".repeat(6000);
    const square = `${"9".repeat(5999)}8${"0".repeat(5999)}1`;
    await form.setField("Number A", nines);
    await form.setField("Number B", nines);
    await form.pick("×");
    await form.press("Calculate");
    expect(await settledValues([square.slice(0, 10_000)])).toEqual([square.slice(0, 10_000)]);
    expect(await form.textOf(".result-preview-note")).toBe(
      "Showing the first 10,000 of 12,000 characters. Copying takes the whole text.",
    );
    expect(await form.copyWith("Copy")).toBe(square);

    // Two integers of 300,000 digits keep the worker busy for a while (seconds in the shell's engine,
    // whose integers stop near 315,000 digits). Stop is pressed as soon as it shows, so even a fast
    // engine is still calculating.
    await form.execute(
      `for (const name of ['Number A', 'Number B']) {
         const label = [...document.querySelectorAll('.tool-workspace label.form-label')].find((candidate) => candidate.textContent === name);
         const field = document.getElementById(label.htmlFor);
         Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(field, '7'.repeat(300_000));
         field.dispatchEvent(new Event('input', { bubbles: true }));
       }`,
    );
    await form.pick("+");
    const buttonState = `
      const buttons = [...document.querySelectorAll('.tool-workspace button')];
      const main = document.querySelector('.tool-workspace .btn-primary');
      return { caption: main.textContent, disabled: main.disabled, stop: buttons.find((button) => button.textContent === 'Stop') ?? null };`;
    const busy = await tests.browser.session.executeAsync<{ caption: string; disabled: boolean; stopped: boolean }>(
      `const done = arguments[arguments.length - 1];
       const read = () => { ${buttonState} };
       [...document.querySelectorAll('.tool-workspace button')].find((button) => button.textContent === 'Calculate').click();
       requestAnimationFrame(() => {
         const state = read();
         state.stop?.click();
         done({ caption: state.caption, disabled: state.disabled, stopped: state.stop !== null });
       });`,
    );
    expect(busy).toEqual({ caption: "Calculating...", disabled: true, stopped: true });
    expect(await settled(() => form.textOf(".tool-error"), STOPPED_MESSAGE)).toBe(STOPPED_MESSAGE);
    const idle = await form.execute<{ caption: string; disabled: boolean; stop: unknown }>(buttonState);
    expect(idle).toEqual({ caption: "Calculate", disabled: false, stop: null });
    // The last result stays.
    expect(await form.execute<number>("return document.querySelector('.tool-workspace .result-value').textContent.length;")).toBe(10_000);

    // A new calculation clears the message.
    await form.setField("Number A", "20");
    await form.setField("Number B", "-3");
    await form.press("Calculate");
    expect(await settledValues(["17"])).toEqual(["17"]);
    expect(await form.textOf(".tool-error")).toBeNull();
  });
});
