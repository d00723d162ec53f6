// The loan and savings calculators: mortgage, loan repayment and compound interest, all live.

import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { browserPerFile } from "./harness/toolForms";

interface FinanceLine {
  label: string;
  value: string;
  tone: string;
}

describe(`loan and savings calculators (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;

  // Amounts are grouped as the browser's locale groups them.
  const dollars = (value: number) =>
    form.execute<string>("return '$' + arguments[0].toLocaleString(undefined, { maximumFractionDigits: 2 });", value);
  const figure = () => form.textOf(".finance-highlight-figure");
  const caption = () => form.textOf(".finance-highlight-caption");
  const note = () => form.textOf(".finance-highlight-note");
  const lines = () =>
    form.execute<FinanceLine[]>(
      `return [...document.querySelectorAll('.tool-workspace .finance-line')].map((line) => ({
         label: line.querySelector('dt').textContent,
         value: line.querySelector('dd').textContent,
         tone: line.querySelector('dd').className,
       }));`,
    );
  const lineValues = () => lines().then((all) => all.map(({ label, value }) => `${label}: ${value}`));
  // Sets the field and resolves with the milliseconds until the results panel shows `expected` in a line.
  const timedChange = (name: string, value: string, expected: string) =>
    form.execute<number>(
      `const [name, value, expected] = arguments;
       const label = [...document.querySelectorAll('.tool-workspace label.form-label')].find((candidate) => candidate.textContent === name);
       const field = document.getElementById(label.htmlFor);
       const started = performance.now();
       Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(field, value);
       field.dispatchEvent(new Event('input', { bubbles: true }));
       return new Promise((resolve, reject) => {
         const poll = () => {
           const shown = [...document.querySelectorAll('.tool-workspace .finance-line dd')].some((dd) => dd.textContent === expected);
           if (shown) resolve(performance.now() - started);
           else if (performance.now() - started > 10000) reject(new Error('no ' + expected + ' for ' + value));
           else requestAnimationFrame(poll);
         };
         poll();
       });`,
      name,
      value,
      expected,
    );

  it("works out a mortgage and savings growth from the defaults and follows every change", async () => {
    await form.openTool("/finance/mortgage-calculator");
    expect(await form.sectionLabels()).toEqual(["Inputs", "Results"]);
    expect(await form.optionTexts("Loan Term (Years)")).toEqual(["15 Years", "20 Years", "30 Years"]);
    expect(await form.fieldValue("Loan Term (Years)")).toBe("30");
    expect(await caption()).toBe("Estimated Monthly Payment");
    expect(await figure()).toBe("$1362.69");
    expect(await lineValues()).toEqual([
      `Principal Amount: ${await dollars(240000)}`,
      `Total Interest Paid: ${await dollars(250569.7)}`,
      `Total Cost of Loan: ${await dollars(490569.7)}`,
    ]);

    // An emptied field reads 0 at once and the results follow.
    await form.setField("Down Payment ($)", "");
    expect(await form.fieldValue("Down Payment ($)")).toBe("0");
    expect(await settled(figure, "$1703.37")).toBe("$1703.37");
    expect((await lineValues())[0]).toBe(`Principal Amount: ${await dollars(300000)}`);
    await form.setField("Interest Rate (%)", "");
    expect(await form.fieldValue("Interest Rate (%)")).toBe("0");
    expect(await settled(figure, "$833.33")).toBe("$833.33");
    expect((await lineValues())[1]).toBe("Total Interest Paid: $0");
    await form.choose("Loan Term (Years)", "15 Years");
    expect(await settled(figure, "$1666.67")).toBe("$1666.67");

    await form.openTool("/finance/compound-interest-calculator");
    expect(await form.sectionLabels()).toEqual(["Investment Details", "Future Value"]);
    expect(await form.optionTexts("Compound Frequency")).toEqual(["Annually", "Quarterly", "Monthly", "Daily"]);
    expect(await caption()).toBe("Total Balance After 10 Years");
    expect(await figure()).toBe(await dollars(106639.02));
    expect(await lineValues()).toEqual([
      `Total Principal (Your Money): ${await dollars(70000)}`,
      `Total Interest Earned: +${await dollars(36639.02)}`,
    ]);
    await form.choose("Compound Frequency", "Annually");
    expect(await settled(figure, await dollars(102570.2))).toBe(await dollars(102570.2));
    await form.setField("Time Period (Years)", "");
    expect(await form.fieldValue("Time Period (Years)")).toBe("0");
    expect(await settled(caption, "Total Balance After 0 Years")).toBe("Total Balance After 0 Years");
    expect(await figure()).toBe(await dollars(10000));
    // A rate so large that the balance overflows shows a dash, not "Infinity".
    await form.setField("Time Period (Years)", "10");
    await form.setField("Estimated Annual Interest Rate (%)", "1e308");
    expect(await settled(figure, "—")).toBe("—");
    expect(await lineValues()).toEqual([
      "Total Principal (Your Money): " + (await dollars(70000)),
      "Total Interest Earned: —",
    ]);
  });

  it("repays a loan with and without extra payments, and answers a 10,000-year term at once", async () => {
    await form.openTool("/finance/loan-repayment-calculator");
    expect(await form.sectionLabels()).toEqual(["Loan Details", "Repayment Summary"]);
    expect(await form.textOf(".finance-label-note.finance-tone-success")).toBe("(Optional)");
    expect(await caption()).toBe("Required Monthly Payment");
    expect(await figure()).toBe("$489.15");
    expect(await note()).toBeNull();
    expect(await lineValues()).toEqual([
      `Total Interest Paid: ${await dollars(4349.22)}`,
      `Total Cost of Loan: ${await dollars(29349.22)}`,
      "Time to Payoff: 5 yrs 0 mos",
    ]);

    const extra = "Extra Monthly Payment ($)(Optional)";
    await form.setField(extra, "100");
    expect(await settled(note, "Actual Payment: $589.15")).toBe("Actual Payment: $589.15");
    const withExtra = await lines();
    expect(withExtra.slice(2)).toEqual([
      { label: "Time to Payoff", value: "4 yrs 1 mos", tone: "" },
      { label: "Time Saved with Extra Payments", value: "0 yrs 11 mos", tone: "finance-tone-success" },
    ]);
    // The saved time, its label and the "(Optional)" note share the success colour; other labels differ.
    const colours = await form.execute<string[]>(
      `return ['.finance-label-note', '.finance-line:last-child dt', '.finance-line:last-child dd', '.finance-line dt']
         .map((selector) => getComputedStyle(document.querySelector('.tool-workspace ' + selector)).color);`,
    );
    expect(new Set(colours.slice(0, 3)).size).toBe(1);
    expect(colours[3]).not.toBe(colours[0]);

    // Emptying the extra payment takes both extra lines away at once.
    await form.setField(extra, "");
    expect(await form.fieldValue(extra)).toBe("0");
    expect(await settled(note, null)).toBeNull();
    expect(await lineValues()).toHaveLength(3);

    // A 250,000 loan at 7 % over 30 years leaves a rounding residue after its last payment: no extra month.
    await form.setField("Loan Amount ($)", "250000");
    await form.setField("Interest Rate (%)", "7");
    await form.setField("Loan Term (Years)", "30");
    expect(
      await settled(lineValues, [
        `Total Interest Paid: ${await dollars(348772.25)}`,
        `Total Cost of Loan: ${await dollars(598772.25)}`,
        "Time to Payoff: 30 yrs 0 mos",
      ]),
    ).toEqual([
      `Total Interest Paid: ${await dollars(348772.25)}`,
      `Total Cost of Loan: ${await dollars(598772.25)}`,
      "Time to Payoff: 30 yrs 0 mos",
    ]);

    // Very long terms answer at once; a term of 0 has no payment.
    expect(await timedChange("Loan Term (Years)", "10000", "10000 yrs 0 mos")).toBeLessThan(1000);
    expect(await timedChange("Loan Term (Years)", "1000000000", "1000000000 yrs 0 mos")).toBeLessThan(1000);
    // The longest term still scheduled month by month: 600,000 months without interest.
    await form.setField("Interest Rate (%)", "0");
    expect(await timedChange("Loan Term (Years)", "50000", "50000 yrs 0 mos")).toBeLessThan(1000);
    await form.setField("Loan Term (Years)", "");
    expect(await form.fieldValue("Loan Term (Years)")).toBe("0");
    expect(await settled(figure, "—")).toBe("—");
    expect(await lineValues()).toEqual(["Total Interest Paid: —", "Total Cost of Loan: —", "Time to Payoff: —"]);
    expect(await form.execute<string>("return document.querySelector('.tool-workspace').textContent;")).not.toMatch(
      /NaN|Infinity/,
    );
  });
});
