// The health and shopping calculators: age, calories, TDEE, discount, margin and sales tax.

import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { browserPerFile, type ResultCell } from "./harness/toolForms";

describe(`health and shopping calculators (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;

  const cells = (...pairs: [string, string][]): ResultCell[] => pairs.map(([label, value]) => ({ label, value }));
  const settledCells = (expected: ResultCell[]) => settled(() => form.resultCells(), expected);
  const settledSections = (expected: string[]) => settled(() => form.sectionLabels(), expected);
  // Counts are grouped as the browser's locale groups them (on a machine set to the C locale, not at all).
  const grouped = (count: number) => form.execute<string>("return arguments[0].toLocaleString();", count);
  const calories = async (count: number) => `${await grouped(count)} cal/day`;
  const allTexts = (selector: string) =>
    form.execute<string[]>(
      "return [...document.querySelectorAll('.tool-workspace ' + arguments[0])].map((element) => element.textContent);",
      selector,
    );

  it("tells an age, its totals and the next birthday, live", async () => {
    await form.openTool("/calculators/age-calculator");
    expect(await form.sectionLabels()).toEqual(["Date of Birth"]);
    expect(await form.textOf(".health-field-hint")).toBe("Defaults to today");

    await form.setField("Date of Birth", "2000-01-31");
    await form.setField("Calculate Age As Of (optional)", "2024-03-15");
    expect(await settledSections(["Date of Birth", "Your Age", "Age Breakdown", "🎂 Next Birthday"])).toEqual([
      "Date of Birth",
      "Your Age",
      "Age Breakdown",
      "🎂 Next Birthday",
    ]);
    expect(await form.resultValues()).toEqual([
      "24 years, 1 month, 13 days",
      await grouped(8810),
      await grouped(1258),
      "289",
      "322 days — turning 25",
    ]);
    expect(await form.resultCells()).toEqual(
      cells(["Total Days", await grouped(8810)], ["Total Weeks", await grouped(1258)], ["Total Months", "289"]),
    );
    expect(await form.textOf(".result-display .result-label")).toBe("Days until birthday");
    expect(await form.textOf(".health-birthday-date")).toBe("Friday, January 31, 2025");

    // The picked dates are local calendar dates whatever the zone: a 29 February birthday in a common year.
    await form.setField("Date of Birth", "2000-02-29");
    await form.setField("Calculate Age As Of (optional)", "2023-01-10");
    expect(await settled(() => form.textOf(".health-birthday-date"), "Wednesday, March 1, 2023")).toBe(
      "Wednesday, March 1, 2023",
    );
    expect(await form.resultValues()).toContain("50 days — turning 23");

    // An as-of date before the birth date hides every result panel; an empty one means today.
    await form.setField("Calculate Age As Of (optional)", "1999-12-31");
    expect(await settledSections(["Date of Birth"])).toEqual(["Date of Birth"]);
    await form.setField("Calculate Age As Of (optional)", "");
    expect(await settledSections(["Date of Birth", "Your Age", "Age Breakdown", "🎂 Next Birthday"])).toHaveLength(4);
    const today = await form.execute<string>(
      "const now = new Date(); return [now.getFullYear(), String(now.getMonth() + 1).padStart(2, '0'), String(now.getDate()).padStart(2, '0')].join('-');",
    );
    await form.setField("Date of Birth", today);
    const bornToday = () => form.resultValues().then((values) => values.slice(0, 4));
    expect(await settled(bornToday, ["0 years, 0 months, 0 days", "0", "0", "0"])).toEqual([
      "0 years, 0 months, 0 days",
      "0",
      "0",
      "0",
    ]);
    expect((await form.resultValues())[4]).toMatch(/^36[56] days — turning 1$/);
  });

  it("works out calories and the TDEE with macros on a press", async () => {
    await form.openTool("/calculators/calorie-calculator");
    expect(await form.sectionLabels()).toEqual(["Personal Information", "Body Measurements", "Activity Level"]);
    expect(await form.optionTexts("Activity Level")).toEqual([
      "Sedentary (little or no exercise)",
      "Lightly Active (1-3 days/week)",
      "Moderately Active (3-5 days/week)",
      "Very Active (6-7 days/week)",
      "Extra Active (very hard exercise/physical job)",
    ]);
    // A press with missing measurements shows nothing.
    await form.press("Calculate Calories");
    expect(await form.sectionLabels()).not.toContain("Daily Calorie Needs");

    await form.setField("Age", "25");
    await form.setField("Height (cm)", "175");
    await form.setField("Weight (kg)", "70");
    await form.press("Calculate Calories");
    const metricCells = cells(
      ["BMR (Basal Metabolic Rate)", await calories(1674)],
      ["Maintenance Calories", await calories(2009)],
      ["Weight Loss (−500 cal)", await calories(1509)],
      ["Weight Gain (+500 cal)", await calories(2509)],
    );
    expect(await settledCells(metricCells)).toEqual(metricCells);
    expect(await form.formulas()).toEqual(["Mifflin-St Jeor: BMR = 10×weight(kg) + 6.25×height(cm) − 5×age + 5"]);

    // The line follows the gender selected now; the figures wait for the next press.
    await form.pick("Female");
    expect(
      await settled(() => form.formulas(), ["Mifflin-St Jeor: BMR = 10×weight(kg) + 6.25×height(cm) − 5×age − 161"]),
    ).toEqual(["Mifflin-St Jeor: BMR = 10×weight(kg) + 6.25×height(cm) − 5×age − 161"]);
    expect(await settledCells(metricCells)).toEqual(metricCells);
    await form.press("Calculate Calories");
    expect(
      await settled(() => form.formulas(), ["Mifflin-St Jeor: BMR = 10×weight(kg) + 6.25×height(cm) − 5×age − 161"]),
    ).toEqual(["Mifflin-St Jeor: BMR = 10×weight(kg) + 6.25×height(cm) − 5×age − 161"]);

    // Other units; the texts typed stay when the units change.
    await form.pick("Male");
    await form.choose("Height Unit", "Feet / Inches");
    await form.choose("Weight Unit", "Pounds");
    expect(await form.fieldValue("Weight (lbs)")).toBe("70");
    await form.setField("Feet", "5");
    await form.setField("Inches", "9");
    await form.setField("Weight (lbs)", "154");
    await form.press("Calculate Calories");
    expect(await settled(async () => (await form.resultCells())[0], metricCells[0])).toEqual(metricCells[0]);
    await form.choose("Height Unit", "Centimeters");
    expect(await form.fieldValue("Height (cm)")).toBe("175");

    // An invalid press keeps the previous result.
    await form.setField("Age", "0");
    await form.press("Calculate Calories");
    expect((await form.resultCells())[0]).toEqual(metricCells[0]);

    await form.openTool("/calculators/tdee-calculator");
    expect((await form.optionTexts("Activity Level"))[3]).toBe("Active (hard exercise 6-7 days/week)");
    await form.setField("Age", "25");
    await form.setField("Height (cm)", "175");
    await form.setField("Weight (kg)", "70");
    await form.press("Calculate TDEE");
    const tdeeCells = cells(
      ["BMR", await calories(1674)],
      ["TDEE (Maintenance)", await calories(2009)],
      ["Protein", "132g"],
      ["Carbs", "132g"],
      ["Fat", "50g"],
      ["Protein", "126g"],
      ["Carbs", "251g"],
      ["Fat", "56g"],
      ["Protein", "188g"],
      ["Carbs", "282g"],
      ["Fat", "70g"],
    );
    expect(await settledCells(tdeeCells)).toEqual(tdeeCells);
    expect(await form.sectionLabels()).toEqual([
      "Personal Information",
      "Body Measurements",
      "Activity Level",
      "Energy Expenditure",
      "Calorie Targets & Macros",
    ]);
    expect(await allTexts(".health-target-heading")).toEqual([
      `🔻 Weight Loss (−500 cal): ${await calories(1509)}`,
      `⚖️ Maintain Weight: ${await calories(2009)}`,
      `🔺 Weight Gain (+500 cal): ${await calories(2509)}`,
    ]);
    await form.choose("Activity Level", "Moderately Active (moderate exercise 3-5 days/week)");
    await form.press("Calculate TDEE");
    expect(
      await settled(
        () => form.formulas(),
        [
          "Mifflin-St Jeor: BMR = 10×weight(kg) + 6.25×height(cm) − 5×age + 5 | TDEE = BMR × Activity Multiplier (1.55)",
        ],
      ),
    ).toEqual([
      "Mifflin-St Jeor: BMR = 10×weight(kg) + 6.25×height(cm) − 5×age + 5 | TDEE = BMR × Activity Multiplier (1.55)",
    ]);
  });

  it("computes discounts, margins and sales tax as the fields change", async () => {
    await form.openTool("/calculators/discount-calculator");
    expect(await form.sectionLabels()).toEqual(["Calculation Mode", "Input"]);
    await form.setField("Original Price ($)", "100");
    await form.setField("Discount (%)", "20");
    const discountCells = cells(
      ["Discount %", "20.00%"],
      ["Discount Amount", "$20.00"],
      ["Final Price", "$80.00"],
      ["You Save", "$20.00"],
    );
    expect(await settledCells(discountCells)).toEqual(discountCells);
    expect(await form.formulas()).toEqual(["$100 × 20% = $20.00 discount → Final: $80.00"]);
    await form.pick("Calculate Discount %");
    await form.setField("Final Price ($)", "80");
    expect(await settled(() => form.formulas(), ["($100 - $80) / $100 × 100 = 20.00%"])).toEqual([
      "($100 - $80) / $100 × 100 = 20.00%",
    ]);
    // A final price above the original hides the result; the other mode's text stayed.
    await form.setField("Final Price ($)", "120");
    expect(await settledSections(["Calculation Mode", "Input"])).toEqual(["Calculation Mode", "Input"]);
    await form.pick("Calculate Final Price");
    expect(await form.fieldValue("Discount (%)")).toBe("20");
    expect(await settledCells(discountCells)).toEqual(discountCells);

    await form.openTool("/calculators/margin-calculator");
    await form.setField("Cost Price ($)", "50");
    await form.setField("Selling Price ($)", "80");
    const marginCells = cells(
      ["Cost Price", "$50.00"],
      ["Selling Price", "$80.00"],
      ["Profit", "$30.00"],
      ["Profit Margin", "37.50%"],
      ["Markup", "60.00%"],
    );
    expect(await settledCells(marginCells)).toEqual(marginCells);
    expect(await form.formulas()).toEqual([
      "Margin = (Selling Price − Cost) / Selling Price × 100 = ($80.00 − $50.00) / $80.00 × 100 = 37.50%",
      "Markup = (Selling Price − Cost) / Cost × 100 = ($80.00 − $50.00) / $50.00 × 100 = 60.00%",
    ]);
    await form.pick("Find Selling Price from Margin");
    await form.setField("Target Margin (%)", "30");
    const targetCells = cells(
      ["Cost Price", "$50.00"],
      ["Selling Price", "$71.43"],
      ["Profit", "$21.43"],
      ["Profit Margin", "30.00%"],
      ["Markup", "42.86%"],
    );
    expect(await settledCells(targetCells)).toEqual(targetCells);
    await form.setField("Target Margin (%)", "100");
    expect(await settledCells([])).toEqual([]);

    await form.openTool("/calculators/sales-tax-calculator");
    expect(await form.fieldValue("Tax Rate (%)")).toBe("10");
    await form.setField("Price Before Tax ($)", "100");
    const taxCells = cells(
      ["Price Before Tax", "$100.00"],
      ["Tax Rate", "10.00%"],
      ["Tax Amount", "$10.00"],
      ["Total Price", "$110.00"],
    );
    expect(await settledCells(taxCells)).toEqual(taxCells);
    expect(await form.formulas()).toEqual(["$100.00 + ($100.00 × 10.00%) = $100.00 + $10.00 = $110.00"]);
    await form.pick("Extract Tax from Price");
    await form.setField("Total Price Including Tax ($)", "110");
    expect(await settledCells(taxCells)).toEqual(taxCells);
    expect(await form.formulas()).toEqual(["$110.00 / (1 + 10.00%) = $100.00 (Tax: $10.00)"]);
    await form.setField("Tax Rate (%)", "-1");
    expect(await settledCells([])).toEqual([]);
  });
});
