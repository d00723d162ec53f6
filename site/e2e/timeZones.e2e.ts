// The time converter (time zones, time formats, time units) and the two timestamp pages, whose
// once-a-second line runs on a fake clock.

import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { fakeClock, navigateInPage } from "./harness/fakeClock";
import { settled } from "./harness/interaction";
import { browserPerFile, type ResultCell } from "./harness/toolForms";

const TIME_CONVERTER = "/date-and-time/time-converter";
const UNIX_TO_DATE = "/date-and-time/unix-timestamp-to-date-and-time";
const DATE_TO_UNIX = "/date-and-time/date-and-time-to-unix-timestamp";

describe(`time zone and timestamp pages (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const clock = fakeClock(() => tests.browser);

  const settledValues = (expected: string[]) => settled(() => form.resultValues(), expected);
  const settledSections = (expected: string[]) => settled(() => form.sectionLabels(), expected);
  const settledCells = (expected: ResultCell[]) => settled(() => form.resultCells(), expected);
  const tableRows = () =>
    form.execute<string[][]>(
      "return [...document.querySelectorAll('.tool-workspace tbody tr')].map((row) => [...row.cells].map((cell) => cell.textContent));",
    );
  const currentLine = () => form.textOf(".timezone-current-line");

  it("converts between time zones, time formats and time units, each mode keeping its inputs", async () => {
    await form.openTool(TIME_CONVERTER);
    expect(await settledSections(["Mode", "Time Zone Converter", "Result"])).toEqual(["Mode", "Time Zone Converter", "Result"]);
    // The field starts at the current UTC time to the minute (read around it, in case a minute turns).
    const utcMinute = "return new Date().toISOString().slice(0, 16);";
    const before = await form.execute<string>(utcMinute);
    const initial = await form.fieldValue("Date & Time");
    const after = await form.execute<string>(utcMinute);
    expect([before, after]).toContain(initial);
    expect(await form.fieldValue("From Timezone")).toBe("UTC");
    expect(await form.fieldValue("To Timezone")).toBe("America/New_York");
    const zoneLabels = await form.optionTexts("To Timezone");
    expect(zoneLabels).toHaveLength(25);
    expect(zoneLabels.slice(0, 3)).toEqual(["UTC", "GMT (London)", "EST (New York)"]);
    expect(zoneLabels.slice(-3)).toEqual(["BRT (São Paulo)", "CAT (Cairo)", "WAT (Lagos)"]);

    await form.setField("Date & Time", "2024-03-15T14:30");
    const spring = ["March 15, 2024 at 02:30:00 PM UTC", "March 15, 2024 at 10:30:00 AM EDT"];
    expect(await settledValues(spring)).toEqual(spring);
    expect(await form.textOf(".result-display .result-label")).toBe("Source");

    await form.choose("From Timezone", "EST (New York)");
    await form.choose("To Timezone", "UTC");
    await form.setField("Date & Time", "2024-01-15T09:00");
    const winter = ["January 15, 2024 at 09:00:00 AM EST", "January 15, 2024 at 02:00:00 PM UTC"];
    expect(await settledValues(winter)).toEqual(winter);
    // The hour New York skips in spring is read with winter time: 02:30 is 03:30 summer time.
    await form.setField("Date & Time", "2024-03-10T02:30");
    const skipped = ["March 10, 2024 at 03:30:00 AM EDT", "March 10, 2024 at 07:30:00 AM UTC"];
    expect(await settledValues(skipped)).toEqual(skipped);
    await form.choose("To Timezone", "IST (Kolkata)");
    const kolkata = ["March 10, 2024 at 03:30:00 AM EDT", "March 10, 2024 at 01:00:00 PM GMT+5:30"];
    expect(await settledValues(kolkata)).toEqual(kolkata);
    await form.setField("Date & Time", "");
    expect(await settledSections(["Mode", "Time Zone Converter"])).toEqual(["Mode", "Time Zone Converter"]);
    await form.setField("Date & Time", "2024-03-10T02:30");

    await form.pick("Time Format");
    expect(await settledSections(["Mode", "Time Format Converter", "Result"])).toEqual(["Mode", "Time Format Converter", "Result"]);
    expect(await form.fieldValue("Enter Time (e.g. 14:30 or 2:30 PM)")).toBe("14:30");
    expect(await form.resultCells()).toEqual([
      { label: "24-Hour Format", value: "14:30" },
      { label: "12-Hour Format", value: "2:30 PM" },
    ]);
    await form.setField("14:30 or 2:30 PM", "12:15 am");
    const midnight = [
      { label: "24-Hour Format", value: "00:15" },
      { label: "12-Hour Format", value: "12:15 AM" },
    ];
    expect(await settledCells(midnight)).toEqual(midnight);
    await form.setField("14:30 or 2:30 PM", "13:00 PM");
    const message = "Invalid time format. Use HH:MM (24h) or H:MM AM/PM (12h).";
    expect(await settled(() => form.textOf(".tool-error"), message)).toBe(message);
    expect(await form.sectionLabels()).toEqual(["Mode", "Time Format Converter"]);
    await form.setField("14:30 or 2:30 PM", "");
    expect(await settled(() => form.textOf(".tool-error"), null)).toBeNull();
    expect(await form.sectionLabels()).toEqual(["Mode", "Time Format Converter"]);

    await form.pick("Time Units");
    const unitPanels = ["Mode", "Time Unit Converter", "Result", "All Conversions"];
    expect(await settledSections(unitPanels)).toEqual(unitPanels);
    expect(await form.formulas()).toEqual(["1 Hours = 60 Minutes"]);
    expect(await tableRows()).toEqual([
      ["Seconds", "3,600"],
      ["Minutes", "60"],
      ["Days", "0.0416666666667"],
      ["Weeks", "0.00595238095238"],
    ]);
    await form.setField("Value", "0.1");
    await form.choose("From", "Seconds");
    await form.choose("To", "Weeks");
    const tenth = ["0.1 Seconds = 1.65343915344e-7 Weeks"];
    expect(await settled(() => form.formulas(), tenth)).toEqual(tenth);
    expect((await tableRows()).map((row) => row[0])).toEqual(["Minutes", "Hours", "Days", "Weeks"]);
    await form.setField("Value", "");
    expect(await settledSections(["Mode", "Time Unit Converter"])).toEqual(["Mode", "Time Unit Converter"]);

    // Back in the other modes, their inputs are as they were left.
    await form.pick("Time Zone");
    expect(await settledValues(kolkata)).toEqual(kolkata);
    await form.pick("Time Format");
    expect(await settled(() => form.fieldValue("Enter Time (e.g. 14:30 or 2:30 PM)"), "")).toBe("");
  });

  it("ticks the current timestamp once a second, picks it, converts it and ignores dates out of range", async () => {
    await form.openTool(TIME_CONVERTER);
    await clock.install(1_700_000_000_400);
    await navigateInPage(tests.browser, UNIX_TO_DATE);
    expect(await settled(currentLine, "Current Unix timestamp:1700000000")).toBe("Current Unix timestamp:1700000000");
    // The timer started with the page, 0.4 s into the second.
    await clock.advance(999);
    expect(await currentLine()).toBe("Current Unix timestamp:1700000000");
    await clock.advance(1);
    expect(await settled(currentLine, "Current Unix timestamp:1700000001")).toBe("Current Unix timestamp:1700000001");
    await clock.advance(3000);
    expect(await settled(currentLine, "Current Unix timestamp:1700000004")).toBe("Current Unix timestamp:1700000004");
    expect(await clock.state()).toMatchObject({ delays: [1000], pending: 1 });
    expect(await form.sectionLabels()).toEqual(["Current Timestamp", "Input"]);

    // Clicking the number fills the field and copies it; nothing is converted yet.
    await form.execute("window.__copiedTexts = [];");
    await tests.browser.session.click(await tests.browser.session.find(".timezone-current-pick"));
    expect(await settled(() => form.fieldValue("Unix Timestamp"), "1700000004")).toBe("1700000004");
    expect(await settled(() => form.execute<string[]>("return window.__copiedTexts;"), ["1700000004"])).toEqual(["1700000004"]);
    expect(await form.sectionLabels()).toEqual(["Current Timestamp", "Input"]);

    await form.press("Convert");
    // The local cells as the browser's own English formatting reads the instant.
    const local = await form.execute<string[]>(
      `const moment = new Date(1700000004000);
       const date = moment.toLocaleDateString('en-US', { month: 'long', day: 'numeric', year: 'numeric' });
       const weekday = moment.toLocaleDateString('en-US', { weekday: 'long' });
       const time = (hour) => moment.toLocaleTimeString('en-US', { hour, minute: '2-digit', second: '2-digit' });
       return [weekday + ', ' + date + ' at ' + time('2-digit'), date, time('numeric'), weekday];`,
    );
    const converted = [
      { label: "Local", value: local[0]! },
      { label: "UTC", value: "Tue, 14 Nov 2023 22:13:24 GMT" },
      { label: "ISO 8601", value: "2023-11-14T22:13:24.000Z" },
      { label: "Date Only", value: local[1]! },
      { label: "Time Only", value: local[2]! },
      { label: "Day of Week", value: local[3]! },
    ];
    expect(await settledCells(converted)).toEqual(converted);

    await form.pick("Milliseconds");
    await form.press("Convert");
    expect(await settled(async () => (await form.resultCells())[2]?.value, "1970-01-20T16:13:20.004Z")).toBe("1970-01-20T16:13:20.004Z");
    // Past the range of dates: nothing happens, the last result stays.
    await form.pick("Seconds");
    await form.setField("Unix Timestamp", "8640000000001");
    await form.press("Convert");
    await form.setField("Unix Timestamp", "-8640000000000");
    await form.press("Convert");
    expect(await settled(async () => (await form.resultCells())[2]?.value, "-271821-04-20T00:00:00.000Z")).toBe(
      "-271821-04-20T00:00:00.000Z",
    );
    await form.setField("Unix Timestamp", "");
    await form.press("Convert");
    expect((await form.resultCells())[1]?.value).toBe("Tue, 20 Apr -271821 00:00:00 GMT");

    // Leaving the page stops its timer; the next page starts its own, whose line is not a button.
    await navigateInPage(tests.browser, DATE_TO_UNIX);
    await settled(async () => (await clock.state()).delays.length, 2);
    expect(await clock.state()).toMatchObject({ delays: [1000, 1000], pending: 1 });
    expect(await settled(currentLine, "Current Unix timestamp:1700000004")).toBe("Current Unix timestamp:1700000004");
    expect(await form.execute<number>("return document.querySelectorAll('.tool-workspace .timezone-current-line button').length;")).toBe(0);
    await clock.advance(2000);
    expect(await settled(currentLine, "Current Unix timestamp:1700000006")).toBe("Current Unix timestamp:1700000006");
  });

  it("turns the local date and time into a timestamp, the current one too just after midnight, and copies it", async () => {
    await form.openTool(TIME_CONVERTER);
    // Five seconds and a half after the browser's local midnight starting 31 March 2024.
    const justAfterMidnight = await form.execute<number>("return new Date(2024, 2, 31, 0, 0, 5, 500).getTime();");
    await clock.install(justAfterMidnight);
    await navigateInPage(tests.browser, DATE_TO_UNIX);
    const seconds = String(Math.floor(justAfterMidnight / 1000));
    expect(await settled(currentLine, `Current Unix timestamp:${seconds}`)).toBe(`Current Unix timestamp:${seconds}`);
    expect(await form.fieldValue("Date")).toBe("");
    expect(await form.fieldValue("Time")).toBe("00:00:00");

    // Nothing happens while the date is empty.
    await form.press("Convert");
    expect(await form.sectionLabels()).toEqual(["Current Timestamp", "Input"]);

    await form.press("Use Current Date/Time");
    expect(await settled(() => form.fieldValue("Date"), "2024-03-31")).toBe("2024-03-31");
    expect(await form.fieldValue("Time")).toBe("00:00:05");
    await form.press("Convert");
    const current = [
      { label: "Unix Timestamp (seconds)", value: seconds },
      { label: "Unix Timestamp (milliseconds)", value: `${seconds}000` },
    ];
    expect(await settledCells(current)).toEqual(current);
    expect(await form.copyWith("Copy Seconds")).toBe(seconds);
    expect(await form.copyWith("Copy Milliseconds")).toBe(`${seconds}000`);

    // Before 1970 the seconds are counted down from it.
    await form.setField("Date", "1969-12-31");
    await form.setField("Time", "23:59:59");
    await form.press("Convert");
    const lastSecond = await form.execute<number>("return new Date(1969, 11, 31, 23, 59, 59).getTime();");
    const before1970 = [
      { label: "Unix Timestamp (seconds)", value: String(lastSecond / 1000) },
      { label: "Unix Timestamp (milliseconds)", value: String(lastSecond) },
    ];
    expect(await settledCells(before1970)).toEqual(before1970);
    // An emptied time leaves the last result.
    await form.setField("Time", "");
    await form.press("Convert");
    expect(await form.resultCells()).toEqual(before1970);
  });
});
