import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Date arithmetic
import { tool as addToADate } from "./add-to-a-date/tool";
import { tool as subtractFromADate } from "./subtract-from-a-date/tool";
import { tool as dateTimeDifference } from "./date-time-difference/tool";
import { tool as daysCalculator } from "./days-calculator/tool";
import { tool as hoursCalculator } from "./hours-calculator/tool";
import { tool as monthCalculator } from "./month-calculator/tool";

// Time zones and timestamps
import { tool as timeConverter } from "./time-converter/tool";
import { tool as unixTimestampToDateAndTime } from "./unix-timestamp-to-date-and-time/tool";
import { tool as dateAndTimeToUnixTimestamp } from "./date-and-time-to-unix-timestamp/tool";

// Stopwatch and timer
import { tool as stopwatch } from "./stopwatch/tool";
import { tool as timer } from "./timer/tool";

export const dateTimeTools: readonly ToolDeclaration[] = [
  // Date arithmetic
  addToADate,
  subtractFromADate,
  dateTimeDifference,
  daysCalculator,
  hoursCalculator,
  monthCalculator,
  // Time zones and timestamps
  timeConverter,
  unixTimestampToDateAndTime,
  dateAndTimeToUnixTimestamp,
  // Stopwatch and timer
  stopwatch,
  timer,
];
