// The date arithmetic pages: adding to and subtracting from a date, the date/time difference, and the
// days, hours and month calculators.

import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { clickByText, settled } from "./harness/interaction";
import { browserPerFile, type ResultCell } from "./harness/toolForms";

describe(`date arithmetic pages (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;

  const cells = (...pairs: [string, string][]): ResultCell[] => pairs.map(([label, value]) => ({ label, value }));
  const settledValues = (expected: string[]) => settled(() => form.resultValues(), expected);
  const settledSections = (expected: string[]) => settled(() => form.sectionLabels(), expected);
  // Counts are grouped as the browser's locale groups them.
  const grouped = (count: number) => form.execute<string>("return arguments[0].toLocaleString();", count);
  const tick = (label: string) => clickByText(tests.browser, ".tool-workspace label.check-option", label);
  const checkedPills = () =>
    form.execute<string[]>(
      "return [...document.querySelectorAll('.tool-workspace .radio-option.selected')].map((pill) => pill.textContent);",
    );
  // The browser's own local date, `days` days from today, as a date field's text.
  const localDate = (days: number) =>
    form.execute<string>(
      `const date = new Date();
       date.setDate(date.getDate() + arguments[0]);
       return [date.getFullYear(), String(date.getMonth() + 1).padStart(2, '0'), String(date.getDate()).padStart(2, '0')].join('-');`,
      days,
    );

  it("adds to and subtracts from a date, leaving the result when the date cannot be read", async () => {
    await form.openTool("/date-and-time/add-to-a-date");
    expect(await form.sectionLabels()).toEqual(["Input"]);
    expect(await form.fieldValue("Amount")).toBe("1");
    expect(await checkedPills()).toEqual(["Days"]);

    // Nothing happens while the date is empty.
    await form.press("Calculate");
    expect(await form.sectionLabels()).toEqual(["Input"]);

    await form.setField("Start Date", "2024-01-31");
    await form.pick("Months");
    await form.press("Calculate");
    expect(await settledValues(["Saturday, March 2, 2024"])).toEqual(["Saturday, March 2, 2024"]);
    expect(await form.sectionLabels()).toEqual(["Input", "Result"]);
    expect(await form.textOf(".result-display .result-label")).toBe("Resulting Date");

    await form.setField("Start Date", "2023-01-31");
    await form.press("Calculate");
    expect(await settledValues(["Friday, March 3, 2023"])).toEqual(["Friday, March 3, 2023"]);

    await form.setField("Start Date", "2024-02-29");
    await form.pick("Years");
    await form.press("Calculate");
    expect(await settledValues(["Saturday, March 1, 2025"])).toEqual(["Saturday, March 1, 2025"]);

    // An empty amount adds nothing: the start date as picked, whatever the zone.
    await form.setField("Amount", "");
    await form.press("Calculate");
    expect(await settledValues(["Thursday, February 29, 2024"])).toEqual(["Thursday, February 29, 2024"]);

    // 31 February is no date: the field gives nothing and the press keeps the result.
    await form.setField("Start Date", "2024-02-31");
    expect(await form.fieldValue("Start Date")).toBe("");
    await form.setField("Amount", "3");
    await form.press("Calculate");
    expect(await form.resultValues()).toEqual(["Thursday, February 29, 2024"]);

    // A result beyond the years a date field takes is not shown.
    await form.setField("Start Date", "2024-01-01");
    await form.pick("Days");
    await form.setField("Amount", "1000000000000000");
    await form.press("Calculate");
    expect(await settledSections(["Input"])).toEqual(["Input"]);

    await form.openTool("/date-and-time/subtract-from-a-date");
    expect(await form.fieldValue("Amount")).toBe("1");
    await form.setField("Start Date", "2024-03-31");
    await form.pick("Months");
    await form.press("Calculate");
    expect(await settledValues(["Saturday, March 2, 2024"])).toEqual(["Saturday, March 2, 2024"]);
    // A negative amount turns the direction round.
    await form.setField("Amount", "-2");
    await form.pick("Weeks");
    await form.press("Calculate");
    expect(await settledValues(["Sunday, April 14, 2024"])).toEqual(["Sunday, April 14, 2024"]);
  });

  it("measures the time between two date-times and the months between two dates", async () => {
    await form.openTool("/date-and-time/date-time-difference");
    expect(await form.sectionLabels()).toEqual(["Dates"]);
    await form.setField("Start Date & Time", "2025-01-01T00:00");
    await form.press("Calculate Difference");
    expect(await form.sectionLabels()).toEqual(["Dates"]);

    await form.setField("End Date & Time", "2024-01-01T00:00");
    await form.press("Calculate Difference");
    expect(await settled(async () => (await form.resultValues())[0], "1 year")).toBe("1 year");
    expect(await form.textOf(".result-display .result-label")).toBe("Difference");
    expect(await form.resultCells()).toEqual(
      cells(
        ["Total Years", "1"],
        ["Total Months", "12"],
        ["Total Weeks", "52"],
        ["Total Days", "366"],
        ["Total Hours", await grouped(8784)],
        ["Total Minutes", await grouped(527040)],
        ["Total Seconds", await grouped(31622400)],
      ),
    );

    await form.setField("End Date & Time", "2025-01-01T00:00");
    await form.press("Calculate Difference");
    expect(await settled(async () => (await form.resultValues())[0], "0 seconds")).toBe("0 seconds");

    await form.openTool("/date-and-time/month-calculator");
    expect(await form.sectionLabels()).toEqual(["Mode", "Dates"]);
    await form.setField("Start Date", "2025-03-20");
    await form.setField("End Date", "2024-01-15");
    await form.press("Calculate");
    expect(await settledValues(["14 months and 5 days", "14", "1 year, 2 months", "5 days"])).toEqual([
      "14 months and 5 days",
      "14",
      "1 year, 2 months",
      "5 days",
    ]);
    expect(await form.resultCells()).toEqual(
      cells(["Total Months", "14"], ["In Years + Months", "1 year, 2 months"], ["Remaining Days", "5 days"]),
    );

    await form.pick("Add / Subtract Months");
    expect(await form.sectionLabels()).toEqual(["Mode", "Input"]);
    expect(await form.optionTexts("Operation")).toEqual(["Add (+)", "Subtract (−)"]);
    await form.setField("Starting Date", "2024-01-31");
    // Nothing happens while the months are empty.
    await form.press("Calculate");
    expect(await form.sectionLabels()).toEqual(["Mode", "Input"]);
    await form.setField("e.g. 6", "1");
    await form.press("Calculate");
    expect(await settledValues(["Thursday, February 29, 2024"])).toEqual(["Thursday, February 29, 2024"]);
    expect(await form.formulas()).toEqual(["January 31, 2024 + 1 month = Thursday, February 29, 2024"]);
    await form.setField("Starting Date", "2024-03-31");
    await form.choose("Operation", "Subtract (−)");
    await form.press("Calculate");
    expect(await settled(() => form.formulas(), ["March 31, 2024 − 1 month = Thursday, February 29, 2024"])).toEqual([
      "March 31, 2024 − 1 month = Thursday, February 29, 2024",
    ]);

    // Each mode keeps its own inputs and result.
    await form.pick("Months Between Two Dates");
    expect(await settledValues(["14 months and 5 days", "14", "1 year, 2 months", "5 days"])).toHaveLength(4);
    expect(await form.fieldValue("Start Date")).toBe("2025-03-20");
    await form.pick("Add / Subtract Months");
    expect(await settledValues(["Thursday, February 29, 2024"])).toEqual(["Thursday, February 29, 2024"]);
    expect(await form.fieldValue("Months")).toBe("1");
  });

  it("counts days live, from today too, and works with hours", async () => {
    await form.openTool("/date-and-time/days-calculator");
    expect(await form.sectionLabels()).toEqual(["Mode", "Dates"]);
    expect(await checkedPills()).toEqual(["Days Between Two Dates"]);
    await form.setField("Start Date", "2024-01-01");
    expect(await form.sectionLabels()).toEqual(["Mode", "Dates"]);
    await form.setField("End Date", "2024-12-31");
    expect(await settledValues(["365 days", "52 weeks, 1 day", "11 months, 30 days", "365"])).toEqual([
      "365 days",
      "52 weeks, 1 day",
      "11 months, 30 days",
      "365",
    ]);
    expect((await form.resultCells()).map((cell) => cell.label)).toEqual(["In Weeks + Days", "In Months + Days", "Total Days"]);
    await tick("Include end date in count");
    expect(await settledValues(["366 days", "52 weeks, 2 days", "11 months, 31 days", "366"])).toEqual([
      "366 days",
      "52 weeks, 2 days",
      "11 months, 31 days",
      "366",
    ]);

    await form.pick("Days From Today");
    expect(await settledSections(["Mode", "Dates"])).toEqual(["Mode", "Dates"]);
    await form.setField("Select a Date", await localDate(0));
    expect(await settled(async () => (await form.resultValues())[0], "1 day — that's today!")).toBe("1 day — that's today!");
    await tick("Include end date in count");
    expect(await settled(async () => (await form.resultValues())[0], "0 days — that's today!")).toBe("0 days — that's today!");
    await form.setField("Select a Date", await localDate(1));
    expect(await settled(async () => (await form.resultValues())[0], "1 day until that date")).toBe("1 day until that date");
    await form.setField("Select a Date", await localDate(-10));
    expect(await settled(async () => (await form.resultValues())[0], "10 days since that date")).toBe("10 days since that date");
    await form.setField("Select a Date", "");
    expect(await settledSections(["Mode", "Dates"])).toEqual(["Mode", "Dates"]);
    // The dates of the other mode stayed.
    await form.pick("Days Between Two Dates");
    expect(await settled(async () => (await form.resultValues())[0], "365 days")).toBe("365 days");

    await form.openTool("/date-and-time/hours-calculator");
    expect(await form.sectionLabels()).toEqual(["Mode", "Input"]);
    expect(await form.fieldValue("Starting Time")).toBe("12:00");
    await form.setField("Starting Time", "23:30");
    await form.setField("Hours", "1");
    await form.press("Calculate");
    expect(await settledValues(["00:30 (12:30 AM)"])).toEqual(["00:30 (12:30 AM)"]);
    expect(await form.textOf(".result-display .result-label")).toBe("Resulting Time");
    expect(await form.textOf(".datecalc-day-change")).toBe("⏭ Crosses midnight — 1 day later");
    expect(await form.formulas()).toEqual(["11:30 PM + 1h 0m = 12:30 AM"]);
    await form.setField("Starting Time", "00:30");
    await form.choose("Operation", "Subtract (−)");
    await form.press("Calculate");
    expect(await settledValues(["23:30 (11:30 PM)"])).toEqual(["23:30 (11:30 PM)"]);
    expect(await form.textOf(".datecalc-day-change")).toBe("⏮ Goes back — 1 day earlier");

    await form.pick("Hours Between Two Times");
    expect(await form.fieldValue("Start Time")).toBe("09:00");
    expect(await form.fieldValue("End Time")).toBe("17:00");
    await tick("End time is on the next day");
    await form.press("Calculate");
    expect(await settledValues(["32 hours and 0 minutes", await grouped(1920), "32.00"])).toEqual([
      "32 hours and 0 minutes",
      await grouped(1920),
      "32.00",
    ]);
    expect(await form.formulas()).toEqual(["9:00 AM → 5:00 PM (next day) = 32h 0m"]);
    await form.pick("Add / Subtract Hours");
    expect(await settledValues(["23:30 (11:30 PM)"])).toEqual(["23:30 (11:30 PM)"]);
  });
});
