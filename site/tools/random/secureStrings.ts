// Strings drawn character by character from the secure generator, for the string and password generators.

import { secureIndexes, type SecureWords } from "../kits/random";

/**
 * `quantity` strings of `length` entries each, every entry picked uniformly and independently from
 * `characters` (one entry per character; an entry listed twice is twice as likely).
 */
export function secureStrings(
  characters: readonly string[],
  length: number,
  quantity: number,
  fillWords?: SecureWords,
): string[] {
  const indexes = secureIndexes(length * quantity, characters.length, fillWords);
  return Array.from({ length: quantity }, (_, row) => {
    let text = "";
    for (let column = 0; column < length; column++) text += characters[indexes[row * length + column]!];
    return text;
  });
}
