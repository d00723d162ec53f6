import { beforeAll, expect, it } from "vitest";
import { CRON_PRESETS, describeCron, loadCronDescriber, type CronDescriber } from "./cronExpressionGenerator";

let describe: CronDescriber;
beforeAll(async () => {
  describe = await loadCronDescriber();
});

it.each<[string, string]>([
  ["* * * * *", "Every minute"],
  ["*/5 * * * *", "Every 5 minutes"],
  ["0 0 * * *", "At 12:00 AM"],
  ["@daily", "At 12:00 AM"],
  ["@reboot", "Run once, at startup"],
  ["0 0 * * 0", "At 12:00 AM, only on Sunday"],
  ["30 14 1 6 *", "At 02:30 PM, on day 1 of the month, only in June"],
  ["0 0 12 * * *", "At 12:00 PM"],
])("describes ‹%s› as “%s”", (expression, description) => {
  expect(describeCron(expression, describe)).toEqual({ ok: true, description });
});

it.each<[string, string]>([
  ["* * *", "Error: Expression has only 3 parts. At least 5 parts are required."],
  ["60 * * * *", "Error: minutes part must be >= 0 and <= 59"],
])("gives the library's message for ‹%s›", (expression, message) => {
  expect(describeCron(expression, describe)).toEqual({ ok: false, message });
});

it("describes every preset", () => {
  for (const preset of CRON_PRESETS) expect(describeCron(preset, describe).ok).toBe(true);
});
