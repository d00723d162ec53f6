import { DIVISION_BY_ZERO_MESSAGE, type ArithmeticOperation } from "../arithmetic";

export const INVALID_NUMBER_MESSAGE = "Error: Invalid number format";

/** Signed decimal digits, or unsigned hexadecimal, octal or binary digits behind their prefix; or nothing. */
const BIG_INTEGER = /^(?:[+-]?[0-9]+|0[xX][0-9a-fA-F]+|0[oO][0-7]+|0[bB][01]+)?$/;

/** The text, trimmed, as an integer (empty text is 0); undefined for any other form. */
export function parseBigInteger(text: string): bigint | undefined {
  const trimmed = text.trim();
  return BIG_INTEGER.test(trimmed) ? BigInt(trimmed) : undefined;
}

export interface BigNumberJob {
  readonly a: string;
  readonly b: string;
  readonly operation: ArithmeticOperation;
}

/** The result in decimal, or the page's error text; a quotient is truncated toward zero. */
export function calculateBigNumber({ a, b, operation }: BigNumberJob): string {
  const left = parseBigInteger(a);
  const right = parseBigInteger(b);
  if (left === undefined || right === undefined) return INVALID_NUMBER_MESSAGE;
  switch (operation) {
    case "add":
      return (left + right).toString();
    case "subtract":
      return (left - right).toString();
    case "multiply":
      return (left * right).toString();
    case "divide":
      return right === 0n ? DIVISION_BY_ZERO_MESSAGE : (left / right).toString();
  }
}
