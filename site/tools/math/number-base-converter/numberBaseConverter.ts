import type { SelectOption } from "../../../frame/widgets";
import { parseRadix, radixText } from "../radix";

const BASE_NAMES: Readonly<Record<number, string>> = { 2: "Binary", 8: "Octal", 10: "Decimal", 16: "Hex" };

/** "Base 2 (Binary)" to "Base 36", in ascending order. */
export const BASE_OPTIONS: readonly SelectOption<number>[] = Array.from({ length: 35 }, (_, index) => {
  const base = index + 2;
  const name = BASE_NAMES[base];
  return { value: base, label: name === undefined ? `Base ${base}` : `Base ${base} (${name})` };
});

export const DEFAULT_FROM_BASE = 10;
export const DEFAULT_TO_BASE = 2;
export const INVALID_NUMBER_MESSAGE = "Error: Invalid number";

export interface BaseCell {
  readonly label: string;
  readonly value: string;
}

export interface BaseConversion {
  /** The value in the To base, or the error message. */
  readonly result: string;
  readonly failed: boolean;
  /** The value in the common bases; empty when the number did not read. */
  readonly cells: readonly BaseCell[];
}

const COMMON_BASES: readonly { readonly label: string; readonly base: number; readonly upperCase: boolean }[] = [
  { label: "Binary (2)", base: 2, upperCase: false },
  { label: "Octal (8)", base: 8, upperCase: false },
  { label: "Decimal (10)", base: 10, upperCase: false },
  { label: "Hexadecimal (16)", base: 16, upperCase: true },
  { label: "Base 32", base: 32, upperCase: true },
  { label: "Base 36", base: 36, upperCase: true },
];

export function baseLabel(base: number): string {
  return `Base ${base}`;
}

export function convertBase(text: string, fromBase: number, toBase: number): BaseConversion {
  const value = parseRadix(text, fromBase);
  if (value === undefined) return { result: INVALID_NUMBER_MESSAGE, failed: true, cells: [] };
  return {
    result: radixText(value, toBase).toUpperCase(),
    failed: false,
    cells: COMMON_BASES.map(({ label, base, upperCase }) => {
      const written = radixText(value, base);
      return { label, value: upperCase ? written.toUpperCase() : written };
    }),
  };
}
