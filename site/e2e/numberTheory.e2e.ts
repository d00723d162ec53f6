// The number theory and statistics pages: sequences, divisors, ratios, statistics, Roman numerals,
// and the prime checker's worker with its stop button.

import { describe, expect, it } from "vitest";

import { isPrime } from "../tools/math/prime-number-checker/primality";
import { FACTORS_STOPPED_NOTE } from "../tools/math/prime-number-checker/usePrimeCheck";
import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { browserPerFile, type ResultCell } from "./harness/toolForms";

function nextPrime(from: bigint): bigint {
  let candidate = from;
  while (!isPrime(candidate)) candidate++;
  return candidate;
}

describe(`number theory and statistics pages (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;

  const cells = (...pairs: [string, string][]): ResultCell[] => pairs.map(([label, value]) => ({ label, value }));
  const settledValues = (expected: string[]) => settled(() => form.resultValues(), expected);
  const settledFormulas = (expected: string[]) => settled(() => form.formulas(), expected);
  const settledCells = (expected: ResultCell[]) => settled(() => form.resultCells(), expected);
  const settledText = (selector: string, expected: string | null, timeout?: number) =>
    settled(() => form.textOf(selector), expected, timeout);

  it("generates Fibonacci terms, finds the GCD and LCM, and converts Roman numerals", async () => {
    await form.openTool("/math-tools/fibonacci-numbers");
    expect(await form.sectionLabels()).toEqual(["Input"]);
    expect(await form.fieldValue("Number of terms")).toBe("10");
    await form.press("Generate");
    expect(await settled(() => form.sectionLabels(), ["Input", "Fibonacci Sequence (10 terms)"])).toEqual([
      "Input",
      "Fibonacci Sequence (10 terms)",
    ]);
    expect(await form.textOf(".number-theory-sequence")).toBe(
      "F(0) = 0, F(1) = 1, F(2) = 1, F(3) = 2, F(4) = 3, F(5) = 5, F(6) = 8, F(7) = 13, F(8) = 21, F(9) = 34",
    );
    await form.setField("Number of terms", "500");
    await form.press("Generate");
    await settled(() => form.sectionLabels(), ["Input", "Fibonacci Sequence (500 terms)"]);
    const lastTerm = () =>
      form.execute<string>("return [...document.querySelectorAll('.number-theory-term-value')].at(-1).textContent;");
    expect(await lastTerm()).toMatch(/^\d{104}$/);
    // The box scrolls rather than growing with the terms.
    expect(await form.execute<number>("return document.querySelector('.number-theory-sequence').clientHeight;")).toBeLessThanOrEqual(400);
    await form.setField("Number of terms", "501");
    await form.press("Generate");
    await form.setField("Number of terms", "0");
    await form.press("Generate");
    expect(await form.sectionLabels()).toEqual(["Input", "Fibonacci Sequence (500 terms)"]);
    await form.setField("Number of terms", "1");
    await form.press("Generate");
    expect(await settledText(".number-theory-sequence", "F(0) = 0")).toBe("F(0) = 0");
    expect(await form.sectionLabels()).toEqual(["Input", "Fibonacci Sequence (1 terms)"]);

    await form.openTool("/math-tools/gcd-greatest-common-divisor");
    await form.setField("Number A", "48");
    await form.setField("Number B", "18");
    await form.press("Calculate");
    expect(await settledValues(["6"])).toEqual(["6"]);
    expect(await form.execute("return document.querySelector('.tool-workspace .result-label').textContent")).toBe("GCD");
    expect(await form.formulas()).toEqual(["GCD(48, 18) = 6"]);
    // The formula line follows the fields; the result waits for the next press.
    await form.setField("Number A", "-12");
    expect(await settledFormulas(["GCD(-12, 18) = 6"])).toEqual(["GCD(-12, 18) = 6"]);
    await form.setField("Number B", "8");
    await form.press("Calculate");
    expect(await settledValues(["4"])).toEqual(["4"]);
    await form.setField("Number B", "");
    await form.press("Calculate");
    expect(await form.resultValues()).toEqual(["4"]);

    await form.openTool("/math-tools/lcm-least-common-multiple");
    await form.setField("Number A", "-4");
    await form.setField("Number B", "6");
    await form.press("Calculate");
    expect(await settledValues(["12"])).toEqual(["12"]);
    expect(await form.formulas()).toEqual(["LCM(-4, 6) = |-4 × 6| / GCD(-4, 6) = 12"]);
    await form.setField("Number A", "0");
    await form.press("Calculate");
    expect(await form.resultValues()).toEqual(["12"]);

    await form.openTool("/math-tools/roman-numeral-converter");
    expect(await form.sectionLabels()).toEqual(["Mode", "Input"]);
    await form.setField("Enter decimal (1-3999)", "1994");
    await form.press("Convert");
    expect(await settledText(".result-display", "MCMXCIV")).toBe("MCMXCIV");
    await form.setField("Enter decimal (1-3999)", "4000");
    await form.press("Convert");
    expect(await form.textOf(".result-display")).toBe("MCMXCIV");
    await form.pick("Roman → Decimal");
    expect(await settledText(".result-display", null)).toBeNull();
    await form.setField("Enter Roman numeral (e.g. XIV)", "mcmxciv");
    await form.press("Convert");
    expect(await settledText(".result-display", "1994")).toBe("1994");
    await form.setField("Enter Roman numeral (e.g. XIV)", "XIV ");
    await form.press("Convert");
    expect(await settledText(".result-display", "NaN")).toBe("NaN");
    await form.pick("Decimal → Roman");
    expect(await settledText(".result-display", null)).toBeNull();
    await form.setField("Enter decimal (1-3999)", "3999");
    await form.press("Convert");
    expect(await settledText(".result-display", "MMMCMXCIX")).toBe("MMMCMXCIX");
  });

  it("checks proportions, solves the rule of three and describes a set of numbers", async () => {
    await form.openTool("/math-tools/proportions");
    for (const [name, value] of [["A", "1"], ["B", "2"], ["C", "2"], ["D", "4"]] as const) await form.setField(name, value);
    await form.press("Check");
    expect(await settledText(".number-theory-verdict", "✓ Proportional")).toBe("✓ Proportional");
    expect(await form.execute("return document.querySelector('.number-theory-verdict').classList.contains('is-yes')")).toBe(true);
    expect(await form.resultCells()).toEqual(cells(["A/B", "0.500000"], ["C/D", "0.500000"]));
    await form.setField("B", "3");
    await form.setField("D", "5");
    await form.press("Check");
    expect(await settledText(".number-theory-verdict", "✗ Not Proportional")).toBe("✗ Not Proportional");
    expect(await form.resultCells()).toEqual(cells(["A/B", "0.333333"], ["C/D", "0.400000"]));
    await form.setField("D", "0");
    await form.press("Check");
    expect(await form.resultCells()).toEqual(cells(["A/B", "0.333333"], ["C/D", "0.400000"]));

    await form.openTool("/math-tools/rule-of-three");
    expect(await form.sectionLabels()).toEqual(["Input", "Options"]);
    expect(await form.optionTexts("Decimal places")).toEqual(["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"]);
    expect(await form.fieldValue("Decimal places")).toBe("2");
    await form.setField("A", "2");
    await form.setField("B", "10");
    await form.setField("C", "3");
    await form.press("Calculate");
    expect(await settledValues(["15.00"])).toEqual(["15.00"]);
    expect(await form.formulas()).toEqual(["X = (10 × 3) / 2 = 15.00"]);
    // The formula line takes the type chosen now, the result stays until the next press.
    await form.pick("Inverse");
    expect(await settledFormulas(["X = (2 × 10) / 3 = 15.00"])).toEqual(["X = (2 × 10) / 3 = 15.00"]);
    await form.setField("A", "4");
    await form.setField("B", "6");
    await form.setField("C", "8");
    await form.choose("Decimal places", "4");
    await form.press("Calculate");
    expect(await settledValues(["3.0000"])).toEqual(["3.0000"]);
    await form.setField("C", "0");
    await form.press("Calculate");
    expect(await form.resultValues()).toEqual(["3.0000"]);

    await form.openTool("/math-tools/standard-deviation-calculator");
    expect(await form.sectionLabels()).toEqual(["Input Numbers", "Options"]);
    await form.setField("Input Numbers", "2\n4, 4,4\n\n5,5\n7\n9");
    await form.press("Calculate");
    const population = cells(
      ["Standard Deviation", "2.000000"],
      ["Variance", "4.000000"],
      ["Mean", "5.000000"],
      ["Count", "8"],
      ["Sum", "40.000000"],
    );
    expect(await settledCells(population)).toEqual(population);
    await form.pick("Sample (s)");
    expect(await form.resultCells()).toEqual(population);
    await form.press("Calculate");
    const sample = cells(
      ["Standard Deviation", "2.138090"],
      ["Variance", "4.571429"],
      ["Mean", "5.000000"],
      ["Count", "8"],
      ["Sum", "40.000000"],
    );
    expect(await settledCells(sample)).toEqual(sample);
    await form.setField("Input Numbers", "5");
    await form.press("Calculate");
    expect(await form.resultCells()).toEqual(sample);
  });

  it("tests primes in a worker, lists factors, and stops a factorisation that takes too long", async () => {
    await form.openTool("/math-tools/prime-number-checker");
    const result = (timeout?: number) => settled(() => form.textOf(".number-theory-prime-result"), null, timeout);
    const settledResult = (expected: string, timeout = 10_000) =>
      settled(() => form.textOf(".number-theory-prime-result"), expected, timeout);
    expect(await result(0)).toBeNull();

    await form.setField("e.g. 17", "17");
    await form.press("Check");
    expect(await settledResult("✓ 17 is Prime")).toBe("✓ 17 is Prime");
    expect(await form.execute("return document.querySelector('.number-theory-verdict-text').classList.contains('is-yes')")).toBe(true);
    await form.setField("Number", "12");
    await form.press("Check");
    expect(await settledResult("✗ 12 is NOT PrimeFactors: 2, 3, 4, 6")).toBe("✗ 12 is NOT PrimeFactors: 2, 3, 4, 6");
    expect(await form.execute("return document.querySelector('.number-theory-verdict-text').classList.contains('is-no')")).toBe(true);
    for (const [typed, expected] of [
      ["49", "✗ 49 is NOT PrimeFactors: 7"],
      ["-5", "✗ -5 is NOT Prime"],
      ["17.9", "✓ 17.9 is Prime"],
    ] as const) {
      await form.setField("Number", typed);
      await form.press("Check");
      expect(await settledResult(expected)).toBe(expected);
    }

    // 6720 divisors, listed at once.
    await form.setField("Number", "963761198400");
    await form.press("Check");
    const factorCount = () =>
      form.execute<number>("return document.querySelector('.number-theory-factors')?.textContent.split(', ').length ?? 0;");
    expect(await settled(factorCount, 6718)).toBe(6718);

    // Answer times measured in the page, from the click to the verdict.
    const timeToAnswer = (typed: string, expected: string) =>
      form.execute<number>(
        `const [typed, expected] = arguments;
         const field = document.querySelector('.tool-workspace input[placeholder="e.g. 17"]');
         Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(field, typed);
         field.dispatchEvent(new Event('input', { bubbles: true }));
         return new Promise((resolve, reject) => {
           setTimeout(() => {
             const button = [...document.querySelectorAll('.tool-workspace button')].find((candidate) => candidate.textContent === 'Check');
             const started = performance.now();
             const poll = () => {
               if (document.querySelector('.number-theory-prime-result')?.textContent === expected) resolve(performance.now() - started);
               else if (performance.now() - started > 20000) reject(new Error('no answer for ' + typed));
               else requestAnimationFrame(poll);
             };
             button.click();
             poll();
           }, 50);
         });`,
        typed,
        expected,
      );
    const primeTime = await timeToAnswer("1000000000000000003", "✓ 1000000000000000003 is Prime");
    const compositeTime = await timeToAnswer(
      "3317044064679887385961981",
      "✗ 3317044064679887385961981 is NOT PrimeFactors: 1287836182261, 2575672364521",
    );
    console.info(
      `${currentEngine()}: 19-digit prime answered in ${primeTime.toFixed(0)} ms, 25-digit composite factored in ${compositeTime.toFixed(0)} ms`,
    );
    expect(primeTime).toBeLessThan(2000);
    expect(compositeTime).toBeLessThan(10_000);

    // Two 30-digit primes: too many steps to factor their product in time. The verdict shows at once,
    // the page stays usable while the factors are sought, and Stop ends the search.
    const semiprime = String(nextPrime(10n ** 29n) * nextPrime(3n * 10n ** 29n));
    await form.setField("Number", semiprime);
    await form.press("Check");
    expect(await settledResult(`✗ ${semiprime} is NOT Prime`)).toBe(`✗ ${semiprime} is NOT Prime`);
    expect(await settledText(".working-line", "Finding the factors...Stop")).toBe("Finding the factors...Stop");
    expect(await form.execute("return document.querySelector('.tool-workspace .btn-primary').textContent")).toBe("Checking...");
    const started = Date.now();
    await form.setField("Number", "97");
    expect(await form.fieldValue("Number")).toBe("97");
    expect(Date.now() - started).toBeLessThan(1000);
    await form.press("Stop");
    expect(await settledResult(`✗ ${semiprime} is NOT Prime${FACTORS_STOPPED_NOTE}`)).toBe(
      `✗ ${semiprime} is NOT Prime${FACTORS_STOPPED_NOTE}`,
    );
    expect(await form.textOf(".working-line")).toBeNull();
    await form.press("Check");
    expect(await settledResult("✓ 97 is Prime")).toBe("✓ 97 is Prime");
  });
});
