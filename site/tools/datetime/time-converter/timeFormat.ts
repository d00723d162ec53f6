import { twelveHourText, twentyFourHourText } from "../../kits/localClock";

export interface TimeFormats {
  /** "14:30" */
  readonly twentyFourHour: string;
  /** "2:30 PM" */
  readonly twelveHour: string;
}

export const INVALID_TIME_MESSAGE = "Invalid time format. Use HH:MM (24h) or H:MM AM/PM (12h).";

const TWENTY_FOUR_HOUR = /^(\d{1,2}):(\d{2})$/;
const TWELVE_HOUR = /^(\d{1,2}):(\d{2})\s*(AM|PM)$/i;

/** The time in both notations; undefined when the text is neither a 24-hour nor a 12-hour time. */
export function convertTimeFormat(text: string): TimeFormats | undefined {
  const hours = hoursAndMinutes(text);
  if (hours === undefined) return undefined;
  return {
    twentyFourHour: twentyFourHourText(hours.hours, hours.minutes),
    twelveHour: twelveHourText(hours.hours, hours.minutes),
  };
}

function hoursAndMinutes(text: string): { hours: number; minutes: number } | undefined {
  const twentyFour = TWENTY_FOUR_HOUR.exec(text);
  if (twentyFour !== null) {
    const [hours, minutes] = [Number(twentyFour[1]), Number(twentyFour[2])];
    if (hours <= 23 && minutes <= 59) return { hours, minutes };
  }
  const twelve = TWELVE_HOUR.exec(text);
  if (twelve !== null) {
    const [hour, minutes, afternoon] = [Number(twelve[1]), Number(twelve[2]), twelve[3]!.toUpperCase() === "PM"];
    // 12 AM is midnight; PM adds 12 to every hour but 12.
    if (hour >= 1 && hour <= 12 && minutes <= 59) return { hours: (hour % 12) + (afternoon ? 12 : 0), minutes };
  }
  return undefined;
}

/** What the Result panel shows for the typed text: both notations, the error for junk, nothing while empty. */
export function timeFormatOutcome(text: string): TimeFormats | { readonly error: string } | undefined {
  if (text === "") return undefined;
  return convertTimeFormat(text) ?? { error: INVALID_TIME_MESSAGE };
}
