// Characters to their code numbers and back, one code point per character.

import type { Choice } from "../../../frame/widgets";
import { parseRadix } from "../radix";

export type AsciiMode = "toAscii" | "fromAscii";
export type AsciiSeparator = "space" | "comma" | "newline";

export const ASCII_MODES: readonly Choice<AsciiMode>[] = [
  { value: "toAscii", label: "Text → ASCII" },
  { value: "fromAscii", label: "ASCII → Text" },
];

export const ASCII_PLACEHOLDERS: Readonly<Record<AsciiMode, string>> = {
  toAscii: "Enter text (e.g. Hello)",
  fromAscii: "Enter ASCII codes (e.g. 72 101 108 108 111)",
};

export const ASCII_SEPARATORS: readonly Choice<AsciiSeparator>[] = [
  { value: "space", label: "Space" },
  { value: "comma", label: "Comma" },
  { value: "newline", label: "New line" },
];

export const INVALID_CODES_MESSAGE = "Error: Invalid ASCII codes";

const LARGEST_CODE_POINT = 0x10ffff;

const JOINERS: Readonly<Record<AsciiSeparator, string>> = { space: " ", comma: ", ", newline: "\n" };
const SPLITTERS: Readonly<Record<AsciiSeparator, string | RegExp>> = { space: /\s+/, comma: /,\s*/, newline: "\n" };

/** The code point of every character in decimal, joined by the separator: "Hi" → "72 105". */
export function textToCodes(text: string, separator: AsciiSeparator): string {
  const codes: number[] = [];
  for (const character of text) codes.push(character.codePointAt(0)!);
  return codes.join(JOINERS[separator]);
}

/** A code in decimal, or in hexadecimal after "0x"; undefined unless it names a code point. */
function readCode(piece: string): number | undefined {
  const hexadecimal = piece.startsWith("0x") || piece.startsWith("0X");
  const code = parseRadix(piece, hexadecimal ? 16 : 10);
  return code !== undefined && code >= 0 && code <= LARGEST_CODE_POINT ? code : undefined;
}

/**
 * The characters of the codes split at the separator: "72 101 108" → "Hel". Any piece that is not a code
 * point from 0 to 0x10FFFF (empty input too) gives "Error: Invalid ASCII codes".
 */
export function codesToText(text: string, separator: AsciiSeparator): string {
  const characters: string[] = [];
  for (const piece of text.trim().split(SPLITTERS[separator])) {
    const code = readCode(piece.trim());
    if (code === undefined) return INVALID_CODES_MESSAGE;
    characters.push(String.fromCodePoint(code));
  }
  return characters.join("");
}

export function convertAscii(text: string, mode: AsciiMode, separator: AsciiSeparator): string {
  return mode === "toAscii" ? textToCodes(text, separator) : codesToText(text, separator);
}
