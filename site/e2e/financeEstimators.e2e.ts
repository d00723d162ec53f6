// The fee, advertising-revenue, crypto-profit and salary-tax estimators: defaults, modes, colours, emptied fields.

import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { browserPerFile } from "./harness/toolForms";

/** What a results panel shows: the box, the note under its figure and the lines, each with its colour. */
interface ResultsView {
  caption: string | null;
  figure: string | null;
  figureTone: string | null;
  note: string | null;
  noteTone: string | null;
  lines: [label: string, value: string, tone: string | null][];
  noResult: string | null;
}

describe(`fee, revenue and tax estimators (${currentEngine()})`, () => {
  const { form } = browserPerFile();

  const readResults = () =>
    form.execute<ResultsView>(
      `const workspace = document.querySelector('.tool-workspace');
       const element = (selector) => workspace.querySelector(selector);
       const tone = (found) => (found?.className.match(/finance-tone-(\\w+)/) ?? [])[1] ?? null;
       return {
         caption: element('.finance-highlight-caption')?.textContent ?? null,
         figure: element('.finance-highlight-figure')?.textContent ?? null,
         figureTone: tone(element('.finance-highlight-figure')),
         note: element('.finance-highlight-note')?.textContent ?? null,
         noteTone: tone(element('.finance-highlight-note')),
         lines: [...workspace.querySelectorAll('.finance-line')].map((line) => [
           line.querySelector('dt').textContent,
           line.querySelector('dd').textContent,
           tone(line.querySelector('dd')),
         ]),
         noResult: element('.finance-no-result')?.textContent ?? null,
       };`,
    );
  /** The results once the page shows `figure` in its box. */
  const resultsWithFigure = async (figure: string | null) => {
    await settled(async () => (await readResults()).figure, figure);
    return readResults();
  };
  const fieldLabels = () =>
    form.execute<string[]>(
      "return [...document.querySelectorAll('.tool-workspace label.form-label')].map((label) => label.textContent);",
    );
  // Amounts are grouped as the browser's locale groups them (on a machine set to the C locale, not at all).
  const grouped = (value: number, decimals = 0) =>
    form.execute<string>(
      "return arguments[0].toLocaleString(undefined, { minimumFractionDigits: arguments[1], maximumFractionDigits: Math.max(arguments[1], 2) });",
      value,
      decimals,
    );

  it("works fees out both ways on the PayPal and Stripe pages", async () => {
    await form.openTool("/finance/paypal-fee-calculator");
    expect(await form.sectionLabels()).toEqual(["Settings", "Results"]);
    expect(await fieldLabels()).toEqual(["Mode", "Amount Sending ($)", "Fee Percentage (%)", "Fixed Fee ($)"]);
    expect(await form.textOf(".radio-option.selected")).toBe("I'm sending");
    expect(await form.formulas()).toEqual(["Fee = Amount × 2.99% + $0.49"]);
    expect(await readResults()).toEqual({
      caption: "Recipient Gets",
      figure: "$96.52",
      figureTone: "accent",
      note: null,
      noteTone: null,
      lines: [
        ["Amount Sent", "$100.00", null],
        ["PayPal Fee", "−$3.48", "error"],
        ["Recipient Gets", "$96.52", "accent"],
        ["Effective Fee Rate", "3.48%", null],
      ],
      noResult: null,
    });

    await form.pick("I want to receive");
    expect(
      await settled(fieldLabels, ["Mode", "Desired Amount to Receive ($)", "Fee Percentage (%)", "Fixed Fee ($)"]),
    ).toEqual(["Mode", "Desired Amount to Receive ($)", "Fee Percentage (%)", "Fixed Fee ($)"]);
    expect(await resultsWithFigure("$100.00")).toMatchObject({
      caption: "You Receive",
      lines: [
        ["Amount to Charge", "$103.59", null],
        ["PayPal Fee", "−$3.59", "error"],
        ["You Receive", "$100.00", "accent"],
        ["Effective Fee Rate", "3.46%", null],
      ],
    });
    // The fee line keeps the texts as typed; a fee of 100 % leaves nothing to receive.
    await form.setField("Fee Percentage (%)", "100");
    await form.setField("Fixed Fee ($)", "0.5");
    expect(await settled(form.formulas, ["Fee = Amount × 100% + $0.5"])).toEqual(["Fee = Amount × 100% + $0.5"]);
    expect(await resultsWithFigure(null)).toMatchObject({ lines: [], noResult: "Enter an amount to calculate fees." });
    await form.pick("I'm sending");
    expect(await resultsWithFigure("$0.00")).toMatchObject({
      lines: [
        ["Amount Sent", "$100.00", null],
        ["PayPal Fee", "−$100.50", "error"],
        ["Recipient Gets", "$0.00", "accent"],
        ["Effective Fee Rate", "100.50%", null],
      ],
    });

    await form.openTool("/finance/stripe-fee-calculator");
    expect(await fieldLabels()).toEqual(["Mode", "Charge Amount ($)", "Fee Percentage (%)", "Fixed Fee ($)"]);
    expect(await form.formulas()).toEqual(["Fee = Amount × 2.9% + $0.30"]);
    expect(await readResults()).toMatchObject({
      caption: "You Receive (Net)",
      figure: "$96.80",
      lines: [
        ["Charge Amount", "$100.00", null],
        ["Stripe Fee", "−$3.20", "error"],
        ["Net Received", "$96.80", "accent"],
        ["Effective Fee Rate", "3.20%", null],
      ],
    });
    await form.pick("Want to receive");
    expect(await resultsWithFigure("$100.00")).toMatchObject({
      caption: "You Receive (Net)",
      lines: [
        ["Charge Amount", "$103.30", null],
        ["Stripe Fee", "−$3.30", "error"],
        ["Net Received", "$100.00", "accent"],
        ["Effective Fee Rate", "3.19%", null],
      ],
    });
    expect(await form.fieldValue("Desired Net Amount ($)")).toBe("100");
    await form.setField("Desired Net Amount ($)", "");
    expect(await resultsWithFigure(null)).toMatchObject({ noResult: "Enter an amount to calculate fees." });
    expect(await form.fieldValue("Desired Net Amount ($)")).toBe("");
  });

  it("solves the CPM calculator for each quantity", async () => {
    await form.openTool("/finance/cpm-calculator");
    expect(await form.sectionLabels()).toEqual(["Calculate", "Results"]);
    expect(await form.optionTexts("Solve For")).toEqual([
      "CPM (Cost Per 1,000 Impressions)",
      "Total Cost",
      "Impressions",
    ]);
    expect(await fieldLabels()).toEqual(["Solve For", "Total Cost ($)", "Impressions"]);
    expect(await form.formulas()).toEqual(["CPM = (Total Cost ÷ Impressions) × 1,000"]);
    const defaultLines = [
      ["CPM", "$2.50", null],
      ["Total Cost", `$${await grouped(500, 2)}`, null],
      ["Impressions", await grouped(200000), null],
      ["Cost Per Impression", "$0.002500", null],
    ];
    expect(await resultsWithFigure("$2.50")).toMatchObject({
      caption: "CPM",
      figure: "$2.50",
      figureTone: "accent",
      lines: defaultLines,
    });

    await form.choose("Solve For", "Impressions");
    expect(await settled(fieldLabels, ["Solve For", "CPM ($)", "Total Cost ($)"])).toEqual([
      "Solve For",
      "CPM ($)",
      "Total Cost ($)",
    ]);
    expect(await resultsWithFigure(await grouped(200000))).toMatchObject({
      caption: "Impressions",
      lines: defaultLines,
    });
    await form.setField("Total Cost ($)", "1500");
    expect(await resultsWithFigure(await grouped(600000))).toMatchObject({
      lines: [
        ["CPM", "$2.50", null],
        ["Total Cost", `$${await grouped(1500, 2)}`, null],
        ["Impressions", await grouped(600000), null],
        ["Cost Per Impression", "$0.002500", null],
      ],
    });
    await form.setField("CPM ($)", "");
    expect(await resultsWithFigure(null)).toMatchObject({ noResult: "Enter values to calculate." });

    await form.choose("Solve For", "Total Cost");
    expect(await settled(fieldLabels, ["Solve For", "CPM ($)", "Impressions"])).toEqual([
      "Solve For",
      "CPM ($)",
      "Impressions",
    ]);
    await form.setField("CPM ($)", "4");
    expect(await resultsWithFigure(`$${await grouped(800, 2)}`)).toMatchObject({ caption: "Total Cost" });
  });

  it("estimates AdSense and YouTube earnings, and follows an emptied field", async () => {
    await form.openTool("/finance/adsense-revenue-calculator");
    expect(await form.sectionLabels()).toEqual(["Website Traffic & Metrics", "Estimated AdSense Revenue"]);
    expect(await resultsWithFigure("$900")).toMatchObject({
      caption: "Estimated Monthly Revenue",
      figure: "$900",
      figureTone: "accent",
      lines: [
        ["Daily Earnings", "$30", null],
        ["Yearly Projected Earnings", `$${await grouped(10950)}`, "success"],
      ],
    });
    await form.setField("Cost Per Click (CPC $)", "");
    expect(await resultsWithFigure("$0")).toMatchObject({
      lines: [
        ["Daily Earnings", "$0", null],
        ["Yearly Projected Earnings", "$0", "success"],
      ],
    });
    expect(await form.fieldValue("Cost Per Click (CPC $)")).toBe("0");

    await form.openTool("/finance/youtube-money-calculator");
    expect(await form.sectionLabels()).toEqual(["Channel Stats", "Estimated Earnings"]);
    expect(await form.textOf(".fees-field-hint")).toBe(
      "Cost Per Mille (1,000 views). Averages range from $1.50 to $8.00 depending on your niche.",
    );
    expect(await form.formulas()).toEqual([
      "Note: This calculator assumes YouTube's standard 55% creator revenue share. Actual earnings vary based on ad block usage, viewer location, and video length.",
    ]);
    expect(await resultsWithFigure("$578 - $751")).toMatchObject({
      caption: "Estimated Monthly Earnings",
      figure: "$578 - $751",
      lines: [
        ["Daily Earnings", "~$19.25", null],
        ["Yearly Projected Earnings", `~$${await grouped(7026)}`, "success"],
      ],
    });
    await form.setField("Daily Views", "1000000");
    expect(await resultsWithFigure(`$${await grouped(57750)} - $${await grouped(75075)}`)).toMatchObject({
      lines: [
        ["Daily Earnings", `~$${await grouped(1925)}`, null],
        ["Yearly Projected Earnings", `~$${await grouped(702625)}`, "success"],
      ],
    });
  });

  it("colours a crypto profit and loss and works out take-home pay", async () => {
    await form.openTool("/finance/crypto-profit-calculator");
    expect(await form.sectionLabels()).toEqual(["Trade Details", "Profit & Loss Analysis"]);
    expect(await resultsWithFigure("$320.03")).toEqual({
      caption: "Total Profit",
      figure: "$320.03",
      figureTone: "success",
      note: "ROI: +32.00%",
      noteTone: "success",
      lines: [
        ["Coins Acquired", "0.022111", null],
        ["Net Sell Value", `$${await grouped(1320.03)}`, null],
        ["Total Fees Paid", "$11.63", "error"],
      ],
      noResult: null,
    });
    await form.setField("Sell Price ($)", "30000");
    expect(await resultsWithFigure("$339.98")).toMatchObject({
      caption: "Total Loss",
      figureTone: "error",
      note: "ROI: -34.00%",
      noteTone: "error",
    });
    // Nothing invested: every figure is 0 and so is the ROI.
    await form.setField("Total Investment ($)", "");
    expect(await resultsWithFigure("$0")).toMatchObject({
      caption: "Total Profit",
      figureTone: "success",
      note: "ROI: 0.00%",
      lines: [
        ["Coins Acquired", "0", null],
        ["Net Sell Value", "$0", null],
        ["Total Fees Paid", "$0", "error"],
      ],
    });
    expect(await form.fieldValue("Total Investment ($)")).toBe("0");

    await form.openTool("/finance/salary-tax-calculator");
    expect(await form.sectionLabels()).toEqual(["Income Details", "Take-Home Pay"]);
    expect(await form.textOf(".finance-label-note")).toBe("(Estimation)");
    expect(await form.formulas()).toEqual([
      "Note: This provides a simplified estimation assuming a single filer taking the standard deduction. Does not account for local taxes or specific state bracket systems.",
    ]);
    expect(await resultsWithFigure(`$${await grouped(60019.5)}`)).toEqual({
      caption: "Estimated Net Annual Income",
      figure: `$${await grouped(60019.5)}`,
      figureTone: "success",
      note: `$${await grouped(5001.63)} / month`,
      noteTone: null,
      lines: [
        ["Federal Income Tax", `-$${await grouped(9860.5)}`, "error"],
        ["FICA (Social Security & Medicare)", `-$${await grouped(6120)}`, "error"],
        ["State Tax", `-$${await grouped(4000)}`, "error"],
        ["Effective Tax Rate", "25.0%", null],
      ],
      noResult: null,
    });
    await form.setField("Annual Salary ($)", "");
    expect(await resultsWithFigure("$0")).toMatchObject({
      note: "$0 / month",
      lines: [
        ["Federal Income Tax", "-$0", "error"],
        ["FICA (Social Security & Medicare)", "-$0", "error"],
        ["State Tax", "-$0", "error"],
        ["Effective Tax Rate", "0.0%", null],
      ],
    });
    expect(await form.fieldValue("Annual Salary ($)")).toBe("0");
  });
});
