import { formatFixed, parseFloating } from "../../kits/numbers";

/**
 * The base raised to the exponent with `decimals` places ("NaN" for a negative base and a fractional
 * exponent, "Infinity" past the double range); undefined when either field does not hold a number.
 */
export function calculatePower(baseText: string, exponentText: string, decimals: number): string | undefined {
  const base = parseFloating(baseText);
  const exponent = parseFloating(exponentText);
  if (base === undefined || exponent === undefined) return undefined;
  return formatFixed(Math.pow(base, exponent), decimals);
}

/** "2^10 = 1024.000000", from the fields as typed. */
export function powerFormula(baseText: string, exponentText: string, result: string): string {
  return `${baseText}^${exponentText} = ${result}`;
}
