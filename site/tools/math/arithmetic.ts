// Pieces shared by the arithmetic calculator pages.
import type { Choice } from "../../frame/widgets";

export type ArithmeticOperation = "add" | "subtract" | "multiply" | "divide";

/** The operators as the pages print them: the minus, times and division signs, not "-", "*" or "/". */
export const OPERATION_SYMBOLS: Readonly<Record<ArithmeticOperation, string>> = {
  add: "+",
  subtract: "−",
  multiply: "×",
  divide: "÷",
};

const OPERATIONS: readonly ArithmeticOperation[] = ["add", "subtract", "multiply", "divide"];

/** Radio options that read only as the operator signs. */
export const OPERATION_SYMBOL_CHOICES: readonly Choice<ArithmeticOperation>[] = OPERATIONS.map((operation) => ({
  value: operation,
  label: OPERATION_SYMBOLS[operation],
}));

export const DIVISION_BY_ZERO_MESSAGE = "Error: Division by zero";
