// Random strings from a chosen character set, drawn with the secure generator.

import type { Choice } from "../../../frame/widgets";
import { leadingIntegerInRange } from "../../kits/numbers";
import type { SecureWords } from "../../kits/random";
import { secureStrings } from "../secureStrings";

export type CharacterSetName = "alphanumeric" | "alpha" | "numeric" | "hex" | "custom";

export const CHARACTER_SET_CHOICES: readonly Choice<CharacterSetName>[] = [
  { value: "alphanumeric", label: "Alphanumeric" },
  { value: "alpha", label: "Letters only" },
  { value: "numeric", label: "Numbers only" },
  { value: "hex", label: "Hexadecimal" },
  { value: "custom", label: "Custom" },
];

const LOWER = "abcdefghijklmnopqrstuvwxyz";
const UPPER = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const DIGITS = "0123456789";

export const CHARACTER_SETS: Readonly<Record<Exclude<CharacterSetName, "custom">, string>> = {
  alphanumeric: LOWER + UPPER + DIGITS,
  alpha: LOWER + UPPER,
  numeric: DIGITS,
  hex: "0123456789abcdef",
};

export const LENGTH_RANGE = { fallback: 32, min: 1, max: 1_000 } as const;
export const QUANTITY_RANGE = { fallback: 5, min: 1, max: 100 } as const;

export interface StringRequest {
  readonly set: CharacterSetName;
  readonly customCharacters: string;
  readonly length: string;
  readonly quantity: string;
}

/**
 * The characters to draw from: a custom text counts each character as typed (twice if typed twice),
 * a character outside the Basic Multilingual Plane included as one whole character.
 */
export function charactersOf({ set, customCharacters }: Pick<StringRequest, "set" | "customCharacters">): string[] {
  return Array.from(set === "custom" ? customCharacters : CHARACTER_SETS[set]);
}

/** The strings, or undefined (nothing to do) for an empty custom set. */
export function generateStrings(request: StringRequest, fillWords?: SecureWords): string[] | undefined {
  const characters = charactersOf(request);
  if (characters.length === 0) return undefined;
  const length = leadingIntegerInRange(request.length, LENGTH_RANGE);
  const quantity = leadingIntegerInRange(request.quantity, QUANTITY_RANGE);
  return secureStrings(characters, length, quantity, fillWords);
}
