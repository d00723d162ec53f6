/** Every character with its code, in reference order; the space stands between words. */
export const MORSE_TABLE: readonly (readonly [character: string, code: string])[] = [
  ["A", ".-"], ["B", "-..."], ["C", "-.-."], ["D", "-.."], ["E", "."], ["F", "..-."], ["G", "--."], ["H", "...."],
  ["I", ".."], ["J", ".---"], ["K", "-.-"], ["L", ".-.."], ["M", "--"], ["N", "-."], ["O", "---"], ["P", ".--."],
  ["Q", "--.-"], ["R", ".-."], ["S", "..."], ["T", "-"], ["U", "..-"], ["V", "...-"], ["W", ".--"], ["X", "-..-"],
  ["Y", "-.--"], ["Z", "--.."],
  ["0", "-----"], ["1", ".----"], ["2", "..---"], ["3", "...--"], ["4", "....-"], ["5", "....."], ["6", "-...."],
  ["7", "--..."], ["8", "---.."], ["9", "----."],
  [".", ".-.-.-"], [",", "--..--"], ["?", "..--.."], ["'", ".----."], ["!", "-.-.--"], ["/", "-..-."], ["(", "-.--."],
  [")", "-.--.-"], ["&", ".-..."], [":", "---..."], [";", "-.-.-."], ["=", "-...-"], ["+", ".-.-."], ["-", "-....-"],
  ["_", "..--.-"], ['"', ".-..-."], ["$", "...-..-"], ["@", ".--.-."],
  [" ", "/"],
];

const CODE_OF_CHARACTER: ReadonlyMap<string, string> = new Map(MORSE_TABLE);
const CHARACTER_OF_CODE: ReadonlyMap<string, string> = new Map(MORSE_TABLE.map(([character, code]) => [code, character]));

/** The "Morse Code Reference": every entry but the space. */
export const MORSE_REFERENCE = MORSE_TABLE.filter(([character]) => character !== " ");

export type MorseDirection = "text-to-morse" | "morse-to-text";

export const MORSE_DIRECTIONS: readonly {
  readonly value: MorseDirection;
  readonly label: string;
  readonly placeholder: string;
}[] = [
  { value: "text-to-morse", label: " Text → Morse", placeholder: "Enter text to convert to Morse code..." },
  {
    value: "morse-to-text",
    label: " Morse → Text",
    placeholder: "Enter Morse code (dots and dashes separated by spaces, words separated by /)...",
  },
];

export const DEFAULT_MORSE_DIRECTION: MorseDirection = "text-to-morse";

/** Each UTF-16 code unit of the upper-cased text by its code, joined by spaces; one without a code stays as it is. */
export function textToMorse(text: string): string {
  return text
    .toUpperCase()
    .split("")
    .map((character) => CODE_OF_CHARACTER.get(character) ?? character)
    .join(" ");
}

/** The pieces between single spaces: "/" is a space, an empty piece nothing, an unknown code "?". */
export function morseToText(morse: string): string {
  return morse
    .split(" ")
    .map((piece) => (piece === "" ? "" : (CHARACTER_OF_CODE.get(piece) ?? "?")))
    .join("");
}

export function convertMorse(input: string, direction: MorseDirection): string {
  return direction === "text-to-morse" ? textToMorse(input) : morseToText(input);
}
