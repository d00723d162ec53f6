import { formatFixed } from "../../kits/numbers";

export interface Hypotenuse {
  readonly valueText: string;
  /** A² and B² with exactly two decimals, for the formula line. */
  readonly squareA: string;
  readonly squareB: string;
}

/** √(A² + B²) with fixed decimals. */
export function hypotenuse(sideA: number, sideB: number, decimals: number): Hypotenuse {
  const squareA = sideA * sideA;
  const squareB = sideB * sideB;
  return {
    valueText: formatFixed(Math.sqrt(squareA + squareB), decimals),
    squareA: formatFixed(squareA, 2),
    squareB: formatFixed(squareB, 2),
  };
}

/** "c = √(3² + 4²) = √(9.00 + 16.00) = 5.000000", with the sides as typed. */
export function hypotenuseFormula(sideAText: string, sideBText: string, { valueText, squareA, squareB }: Hypotenuse): string {
  return `c = √(${sideAText}² + ${sideBText}²) = √(${squareA} + ${squareB}) = ${valueText}`;
}
