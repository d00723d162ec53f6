// Random letters of the alphabet, vowels or consonants, in upper, lower or mixed case.

import type { Choice } from "../../../frame/widgets";
import { leadingIntegerInRange } from "../../kits/numbers";
import { pickFrom, type RandomSource } from "../../kits/random";

export type LetterCase = "upper" | "lower" | "mixed";
export type LetterSetName = "all" | "vowels" | "consonants";
export type LetterSeparator = "none" | "space" | "comma" | "newline";

export const LETTER_CASES: readonly Choice<LetterCase>[] = [
  { value: "upper", label: " Uppercase" },
  { value: "lower", label: " Lowercase" },
  { value: "mixed", label: " Mixed" },
];

export const LETTER_SET_CHOICES: readonly Choice<LetterSetName>[] = [
  { value: "all", label: " All" },
  { value: "vowels", label: " Vowels only" },
  { value: "consonants", label: " Consonants only" },
];

export const LETTER_SEPARATORS: readonly Choice<LetterSeparator>[] = [
  { value: "none", label: " None" },
  { value: "space", label: " Space" },
  { value: "comma", label: " Comma" },
  { value: "newline", label: " Newline" },
];

export const LETTER_SETS: Readonly<Record<LetterSetName, string>> = {
  all: "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
  vowels: "AEIOU",
  // Y counts as a consonant.
  consonants: "BCDFGHJKLMNPQRSTVWXYZ",
};

const JOINERS: Readonly<Record<LetterSeparator, string>> = { none: "", space: " ", comma: ", ", newline: "\n" };

export const COUNT_RANGE = { fallback: 1, min: 1, max: 100 } as const;

export interface LetterRequest {
  readonly count: string;
  readonly letterCase: LetterCase;
  readonly letters: LetterSetName;
  readonly separator: LetterSeparator;
}

/** The letters joined by the separator; in mixed case each letter draws again for lower case (below 0.5). */
export function generateLetters(request: LetterRequest, random: RandomSource = Math.random): string {
  const count = leadingIntegerInRange(request.count, COUNT_RANGE);
  const letters = Array.from({ length: count }, () => {
    const letter = pickFrom(LETTER_SETS[request.letters], random);
    if (request.letterCase === "lower" || (request.letterCase === "mixed" && random() < 0.5)) return letter.toLowerCase();
    return letter;
  });
  return letters.join(JOINERS[request.separator]);
}
