// Reading and writing integers in a radix from 2 to 36, shared by the number representation converters.

/** Digit values 0–35: "0"–"9", then "a"–"z" in either case. */
function digitValue(character: string): number {
  const code = character.charCodeAt(0) | 0x20;
  if (character >= "0" && character <= "9") return character.charCodeAt(0) - 48;
  if (code >= 0x61 && code <= 0x7a) return code - 0x61 + 10;
  return Number.POSITIVE_INFINITY;
}

// Even in radix 2 this many significant digits make at least 2^1099, past the largest double.
const MAX_FINITE_DIGITS = 1100;

/** The value of a run of radix digits as the nearest double; Infinity when it is too large for one. */
function valueOfDigits(digits: string, radix: number): number {
  const significant = digits.replace(/^0+/, "");
  if (significant.length > MAX_FINITE_DIGITS) return Number.POSITIVE_INFINITY;
  // Built exactly as a big integer, then rounded once, so every engine gives the same double.
  const bigRadix = BigInt(radix);
  let value = 0n;
  for (const character of significant) value = value * bigRadix + BigInt(digitValue(character));
  return Number(value);
}

/**
 * Reads the text as an integer in the radix: leading white space, an optional "+" or "-", for radix 16
 * an optional "0x" or "0X", then the longest run of the radix's digits; the rest is ignored ("42abc"
 * reads 42, "1e3" reads 1 in radix 10). The result is the nearest double (exact up to 2^53). Undefined
 * when no digit follows, or when the value is beyond the largest double.
 */
export function parseRadix(text: string, radix: number): number | undefined {
  let position = /^\s*/.exec(text)![0].length;
  const sign = text[position];
  const negative = sign === "-";
  if (sign === "-" || sign === "+") position += 1;
  if (radix === 16 && (text.startsWith("0x", position) || text.startsWith("0X", position))) position += 2;
  const start = position;
  while (position < text.length && digitValue(text[position]!) < radix) position += 1;
  if (position === start) return undefined;
  const value = valueOfDigits(text.slice(start, position), radix);
  if (!Number.isFinite(value)) return undefined;
  return negative ? -value : value;
}

/**
 * An integer value written in the radix with lower-case letters and "-" for negatives. Radix 10 gives
 * the shortest decimal that reads back as the value, in exponent form from 1e21 ("1e+21"); the other
 * radixes write the double's exact integer value.
 */
export function radixText(value: number, radix: number): string {
  if (radix === 10) return String(value);
  return BigInt(value).toString(radix);
}
