import { formatFixed } from "../../kits/numbers";
import { readNumberList } from "../numberList";

export type Spread = "population" | "sample";

export interface StatisticsCell {
  readonly label: string;
  readonly value: string;
}

/**
 * Standard deviation, variance, mean, count and sum of the listed numbers (6 decimals, the count plain);
 * undefined for fewer than two numbers.
 */
export function describeNumbers(text: string, spread: Spread): StatisticsCell[] | undefined {
  const numbers = readNumberList(text);
  const count = numbers.length;
  if (count < 2) return undefined;
  let sum = 0;
  for (const value of numbers) sum += value;
  const mean = sum / count;
  let squares = 0;
  for (const value of numbers) squares += (value - mean) ** 2;
  const variance = squares / (spread === "population" ? count : count - 1);
  return [
    { label: "Standard Deviation", value: formatFixed(Math.sqrt(variance), 6) },
    { label: "Variance", value: formatFixed(variance, 6) },
    { label: "Mean", value: formatFixed(mean, 6) },
    { label: "Count", value: String(count) },
    { label: "Sum", value: formatFixed(sum, 6) },
  ];
}
