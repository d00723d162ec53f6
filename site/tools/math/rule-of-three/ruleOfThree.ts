import { formatFixed, parseFloating } from "../../kits/numbers";

export type ProportionType = "direct" | "inverse";

/**
 * X for "A relates to B as C to X": (B × C) ÷ A when direct, (A × B) ÷ C when inverse, with the given
 * decimals; undefined when a text is not a number or the divisor (A, or C for the inverse type) is 0.
 */
export function solveRuleOfThree(
  aText: string,
  bText: string,
  cText: string,
  type: ProportionType,
  decimals: number,
): string | undefined {
  const [a, b, c] = [aText, bText, cText].map(parseFloating);
  if (a === undefined || b === undefined || c === undefined || a === 0 || (type === "inverse" && c === 0)) {
    return undefined;
  }
  const x = type === "direct" ? (b * c) / a : (a * b) / c;
  return formatFixed(x, decimals);
}

/** "X = (10 × 3) / 2 = 15.00", with the fields' texts as they stand. */
export function ruleOfThreeFormula(type: ProportionType, aText: string, bText: string, cText: string, result: string): string {
  return type === "direct"
    ? `X = (${bText} × ${cText}) / ${aText} = ${result}`
    : `X = (${aText} × ${bText}) / ${cText} = ${result}`;
}
