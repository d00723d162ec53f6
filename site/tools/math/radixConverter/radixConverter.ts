// One converter between decimal and a page's radix; the binary, hex and octal pages each give a notation.

import { parseRadix, radixText } from "../radix";

/** Which way a conversion goes: decimal to the page's radix, or back. */
export type RadixDirection = "toRadix" | "fromRadix";

export interface RadixMode {
  /** The radio value, such as "toBin". */
  readonly value: string;
  readonly label: string;
  readonly placeholder: string;
}

/** What one page puts in the common design. */
export interface RadixNotation {
  readonly radix: number;
  /** The result label when the output is in the page's radix: "Binary". */
  readonly name: string;
  /** The subscript that marks a number in the page's radix: "₂". */
  readonly subscript: string;
  readonly modes: Readonly<Record<RadixDirection, RadixMode>>;
  /** Shown when the input does not read in the page's radix. */
  readonly invalidMessage: string;
  /** A decimal input's value as the page writes it in its radix. */
  readonly write: (value: number) => string;
}

export const DECIMAL_NAME = "Decimal";
export const DECIMAL_SUBSCRIPT = "₁₀";
export const INVALID_DECIMAL_MESSAGE = "Error: Invalid decimal number";

export interface RadixConversion {
  /** The converted number, or the error message. */
  readonly result: string;
  readonly failed: boolean;
  /** "42₁₀ = 101010₂": the input as typed and the result, each with the subscript of its radix. */
  readonly formula: string;
}

export function directionOfMode(notation: RadixNotation, modeValue: string): RadixDirection {
  return notation.modes.fromRadix.value === modeValue ? "fromRadix" : "toRadix";
}

/** The caption of the result: the notation the direction writes. */
export function outputName(notation: RadixNotation, direction: RadixDirection): string {
  return direction === "toRadix" ? notation.name : DECIMAL_NAME;
}

export function convertRadix(notation: RadixNotation, direction: RadixDirection, input: string): RadixConversion {
  const toRadix = direction === "toRadix";
  const value = parseRadix(input, toRadix ? 10 : notation.radix);
  const failed = value === undefined;
  let result: string;
  if (value === undefined) result = toRadix ? INVALID_DECIMAL_MESSAGE : notation.invalidMessage;
  else result = toRadix ? notation.write(value) : radixText(value, 10);
  const [inputSubscript, outputSubscript] = toRadix
    ? [DECIMAL_SUBSCRIPT, notation.subscript]
    : [notation.subscript, DECIMAL_SUBSCRIPT];
  return { result, failed, formula: `${input}${inputSubscript} = ${result}${outputSubscript}` };
}
