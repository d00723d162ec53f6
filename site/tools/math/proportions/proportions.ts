import { formatFixed, parseFloating } from "../../kits/numbers";

export interface ProportionCheck {
  readonly proportional: boolean;
  /** A ÷ B with 6 decimals. */
  readonly firstRatio: string;
  /** C ÷ D with 6 decimals. */
  readonly secondRatio: string;
}

/** Two ratios are proportional when they differ by less than this. */
const TOLERANCE = 1e-10;

/** Compares A/B with C/D; undefined when a text is not a number or B or D is 0. */
export function checkProportion(aText: string, bText: string, cText: string, dText: string): ProportionCheck | undefined {
  const [a, b, c, d] = [aText, bText, cText, dText].map(parseFloating);
  if (a === undefined || b === undefined || c === undefined || d === undefined || b === 0 || d === 0) return undefined;
  const firstRatio = a / b;
  const secondRatio = c / d;
  return {
    proportional: Math.abs(firstRatio - secondRatio) < TOLERANCE,
    firstRatio: formatFixed(firstRatio, 6),
    secondRatio: formatFixed(secondRatio, 6),
  };
}

export function proportionVerdict(proportional: boolean): string {
  return proportional ? "✓ Proportional" : "✗ Not Proportional";
}
