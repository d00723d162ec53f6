// Passwords from the checked character sets (look-alike characters left out), drawn with the secure generator.

import { leadingIntegerInRange } from "../../kits/numbers";
import type { SecureWords } from "../../kits/random";
import { secureStrings } from "../secureStrings";

export type PasswordSetName = "lower" | "upper" | "digits" | "symbols";

export interface PasswordSet {
  readonly name: PasswordSetName;
  readonly label: string;
  readonly characters: string;
}

/** In the order their characters join the pool. */
export const PASSWORD_SETS: readonly PasswordSet[] = [
  { name: "lower", label: " a-z", characters: "abcdefghjkmnpqrstuvwxyz" },
  { name: "upper", label: " A-Z", characters: "ABCDEFGHJKMNPQRSTUVWXYZ" },
  { name: "digits", label: " 0-9", characters: "23456789" },
  { name: "symbols", label: " Symbols", characters: "!@#$%^&*()_+-=[]{}|;:,.<>?" },
];

export const LENGTH_RANGE = { fallback: 16, min: 4, max: 128 } as const;
export const QUANTITY_RANGE = { fallback: 5, min: 1, max: 100 } as const;

export interface PasswordRequest {
  readonly length: string;
  readonly quantity: string;
  readonly checkedSets: ReadonlySet<PasswordSetName>;
}

/** The checked sets' characters, in the order a-z, A-Z, 0-9, Symbols. */
export function passwordPool(checkedSets: ReadonlySet<PasswordSetName>): string {
  return PASSWORD_SETS.filter((set) => checkedSets.has(set.name))
    .map((set) => set.characters)
    .join("");
}

/** The passwords, or undefined (nothing to do) when no set is checked. */
export function generatePasswords(request: PasswordRequest, fillWords?: SecureWords): string[] | undefined {
  const pool = passwordPool(request.checkedSets);
  if (pool === "") return undefined;
  const length = leadingIntegerInRange(request.length, LENGTH_RANGE);
  const quantity = leadingIntegerInRange(request.quantity, QUANTITY_RANGE);
  return secureStrings(Array.from(pool), length, quantity, fillWords);
}
