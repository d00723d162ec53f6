import { formatFixed } from "../../kits/numbers";
import { readNumberList } from "../numberList";

export interface AverageSummary {
  readonly mean: string;
  readonly count: string;
  readonly sum: string;
  readonly min: string;
  readonly max: string;
}

const DECIMAL_PLACES = 6;

/** Mean, count, sum, minimum and maximum of the numbers in the text; undefined when it holds none. */
export function summarizeNumbers(text: string): AverageSummary | undefined {
  const numbers = readNumberList(text);
  if (numbers.length === 0) return undefined;
  let sum = 0;
  let min = Infinity;
  let max = -Infinity;
  // A loop rather than Math.min(...numbers): spreading a pasted list of a few hundred thousand
  // numbers overflows the call stack.
  for (const value of numbers) {
    sum += value;
    if (value < min) min = value;
    if (value > max) max = value;
  }
  return {
    mean: formatFixed(sum / numbers.length, DECIMAL_PLACES),
    count: String(numbers.length),
    sum: formatFixed(sum, DECIMAL_PLACES),
    min: formatFixed(min, DECIMAL_PLACES),
    max: formatFixed(max, DECIMAL_PLACES),
  };
}
