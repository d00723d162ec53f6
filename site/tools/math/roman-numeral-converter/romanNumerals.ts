import { parseLeadingInteger } from "../../kits/numbers";

const ROMAN_TABLE: readonly (readonly [number, string])[] = [
  [1000, "M"],
  [900, "CM"],
  [500, "D"],
  [400, "CD"],
  [100, "C"],
  [90, "XC"],
  [50, "L"],
  [40, "XL"],
  [10, "X"],
  [9, "IX"],
  [5, "V"],
  [4, "IV"],
  [1, "I"],
];

/** The seven numeral letters in either case. */
const LETTER_VALUES = new Map<string, number>(
  Object.entries({ I: 1, V: 5, X: 10, L: 50, C: 100, D: 500, M: 1000 }).flatMap(
    ([letter, value]) => [[letter, value], [letter.toLowerCase(), value]] as const,
  ),
);

/** The Roman numeral of a whole number from 1 to 3999, by the subtractive table. */
export function toRoman(n: number): string {
  let numeral = "";
  let rest = n;
  for (const [value, symbol] of ROMAN_TABLE) {
    while (rest >= value) {
      numeral += symbol;
      rest -= value;
    }
  }
  return numeral;
}

/** The numeral of the typed number's leading integer; undefined unless it lies from 1 to 3999. */
export function decimalToRoman(text: string): string | undefined {
  const n = parseLeadingInteger(text);
  return n !== undefined && n >= 1 && n <= 3999 ? toRoman(n) : undefined;
}

function letterValue(character: string | undefined): number | undefined {
  return character === undefined ? undefined : LETTER_VALUES.get(character);
}

/**
 * The value of a numeral in either case, read letter by letter without checking its form: a letter before
 * a larger one counts negative ("IC" is 99, "IIII" 4). "NaN" when any other character is present
 * (a space too), "0" for empty text.
 */
export function romanToDecimal(text: string): string {
  let total = 0;
  for (let index = 0; index < text.length; index++) {
    const value = letterValue(text[index]);
    if (value === undefined) return "NaN";
    const next = letterValue(text[index + 1]);
    total += next !== undefined && next > value ? -value : value;
  }
  return String(total);
}
