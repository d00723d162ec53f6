import { formatFixed, parseFloating } from "../../kits/numbers";

/** log_b(x) = ln x / ln b with `decimals` places; undefined unless x > 0, b > 0 and b ≠ 1. */
export function calculateLogarithm(numberText: string, baseText: string, decimals: number): string | undefined {
  const value = parseFloating(numberText);
  const base = parseFloating(baseText);
  if (value === undefined || base === undefined || value <= 0 || base <= 0 || base === 1) return undefined;
  return formatFixed(Math.log(value) / Math.log(base), decimals);
}

/** "log₍10₎(100) = 2.000000", from the fields as typed. */
export function logarithmFormula(numberText: string, baseText: string, result: string): string {
  return `log₍${baseText}₎(${numberText}) = ${result}`;
}
