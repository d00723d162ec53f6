import {
  addYears,
  compareDates,
  daysBetween,
  longDateText,
  parseDateField,
  yearsMonthsDaysBetween,
  type CalendarDate,
} from "../../kits/localCalendar";
import { countOf, groupedCount } from "../../kits/numbers";

export interface Age {
  /** "24 years, 1 month, 13 days" */
  readonly ageLine: string;
  readonly totalDays: string;
  readonly totalWeeks: string;
  readonly totalMonths: string;
  /** "61 days — turning 25" */
  readonly birthdayCountdown: string;
  /** "Saturday, March 2, 2024" */
  readonly birthdayDate: string;
}

/**
 * The age on the as-of date (today when its field is empty); undefined while the birth date is empty or
 * either date is unreadable or the as-of date is before the birth date.
 */
export function computeAge(birthText: string, asOfText: string, today: CalendarDate): Age | undefined {
  const birth = parseDateField(birthText);
  const asOf = asOfText === "" ? today : parseDateField(asOfText);
  if (birth === undefined || asOf === undefined || compareDates(asOf, birth) < 0) return undefined;

  const { years, months, days, totalMonths } = yearsMonthsDaysBetween(birth, asOf);
  const totalDays = daysBetween(birth, asOf);
  const birthday = nextBirthday(birth, asOf);
  return {
    ageLine: [countOf(years, "year"), countOf(months, "month"), countOf(days, "day")].join(", "),
    totalDays: groupedCount(totalDays),
    totalWeeks: groupedCount(Math.floor(totalDays / 7)),
    totalMonths: groupedCount(totalMonths),
    birthdayCountdown: `${countOf(daysBetween(asOf, birthday), "day")} — turning ${birthday.year - birth.year}`,
    birthdayDate: longDateText(birthday),
  };
}

/** The first birthday after the as-of date (a birthday on the date itself is a year away). */
function nextBirthday(birth: CalendarDate, asOf: CalendarDate): CalendarDate {
  const thisYear = addYears(birth, asOf.year - birth.year);
  return compareDates(thisYear, asOf) > 0 ? thisYear : addYears(birth, asOf.year + 1 - birth.year);
}
