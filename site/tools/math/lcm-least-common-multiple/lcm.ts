import { shortestNumberText } from "../../kits/numbers";
import { greatestCommonDivisor, readIntegerPair } from "../gcd-greatest-common-divisor/gcd";

/**
 * |a × b| ÷ GCD(a, b) in double precision for non-zero integers. Dividing before multiplying gives the
 * same value wherever a double holds it exactly, and keeps products beyond the double range finite
 * (LCM(1e200, 1e200) is 1e200, not Infinity).
 */
export function leastCommonMultiple(first: number, second: number): number {
  return Math.abs((first / greatestCommonDivisor(first, second)) * second);
}

/** The LCM of the two typed integers, shortest form; undefined when either is not a number or is 0. */
export function lcmText(firstText: string, secondText: string): string | undefined {
  const pair = readIntegerPair(firstText, secondText);
  if (pair === undefined || pair[0] === 0 || pair[1] === 0) return undefined;
  return shortestNumberText(leastCommonMultiple(...pair));
}

/** "LCM(4, 6) = |4 × 6| / GCD(4, 6) = 12", with the fields' texts as they stand. */
export function lcmFormula(firstText: string, secondText: string, result: string): string {
  return `LCM(${firstText}, ${secondText}) = |${firstText} × ${secondText}| / GCD(${firstText}, ${secondText}) = ${result}`;
}
