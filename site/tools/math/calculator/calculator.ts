import { formatFixed, parseFloating } from "../../kits/numbers";
import { DIVISION_BY_ZERO_MESSAGE, OPERATION_SYMBOLS, type ArithmeticOperation } from "../arithmetic";

export const CALCULATOR_OPERATION_LABELS: Readonly<Record<ArithmeticOperation, string>> = {
  add: "Add (+)",
  subtract: "Subtract (−)",
  multiply: "Multiply (×)",
  divide: "Divide (÷)",
};

function apply(operation: ArithmeticOperation, a: number, b: number): number {
  switch (operation) {
    case "add":
      return a + b;
    case "subtract":
      return a - b;
    case "multiply":
      return a * b;
    case "divide":
      return a / b;
  }
}

/**
 * The result text of A and B with `decimals` places, or the division error; undefined when either
 * field does not hold a number.
 */
export function calculate(aText: string, bText: string, operation: ArithmeticOperation, decimals: number): string | undefined {
  const a = parseFloating(aText);
  const b = parseFloating(bText);
  if (a === undefined || b === undefined) return undefined;
  if (operation === "divide" && b === 0) return DIVISION_BY_ZERO_MESSAGE;
  return formatFixed(apply(operation, a, b), decimals);
}

/** "1 ÷ 3 = 0.33": the fields as typed, the operation's sign and the result text. */
export function calculatorFormula(aText: string, bText: string, operation: ArithmeticOperation, result: string): string {
  return `${aText} ${OPERATION_SYMBOLS[operation]} ${bText} = ${result}`;
}
