import { BLOCK_FONT, GLYPH_ROWS } from "./blockFont";

export const FILL_CHARACTERS: readonly { readonly value: string; readonly label: string }[] = [
  { value: "█", label: "█ Block" },
  { value: "#", label: "# Hash" },
  { value: "*", label: "* Star" },
  { value: "@", label: "@ At" },
  { value: "▓", label: "▓ Dense" },
  { value: "░", label: "░ Light" },
  { value: "●", label: "● Circle" },
];

export const DEFAULT_FILL_CHARACTER = "█";
export const DEFAULT_LETTER_SPACING = 1;
export const LETTER_SPACING_RANGE = { min: 0, max: 3 } as const;
export const MAX_INPUT_LENGTH = 30;

/** The slider's label before its value: "Letter Spacing: 1". */
export const LETTER_SPACING_LABEL_PREFIX = "Letter Spacing: ";

const SPACE_GLYPH = BLOCK_FONT.get(" ")!;

/** The text in 6 rows of block letters, "#" cells drawn with the fill character; undefined for an empty text. */
export function renderAsciiArt(text: string, fillCharacter: string, letterSpacing: number): string | undefined {
  if (text === "") return undefined;
  // A character outside the font is drawn as the space glyph, 5 cells wide.
  const glyphs = Array.from(text.toUpperCase(), (character) => BLOCK_FONT.get(character) ?? SPACE_GLYPH);
  const gap = " ".repeat(letterSpacing);
  const rows = Array.from({ length: GLYPH_ROWS }, (_, row) => glyphs.map((glyph) => glyph[row]).join(gap));
  return rows.join("\n").replaceAll("#", fillCharacter);
}
