import type { RandomSource } from "../../kits/random";
import {
  glitchBlocks,
  marksAbove,
  marksBelow,
  marksMiddle,
  reversedStyles,
  strikethroughMark,
  styleMappings,
  underlineMark,
  type CharacterMapping,
  type UnicodeStyle,
} from "./unicodeStyleData";

export type { UnicodeStyle } from "./unicodeStyleData";

/** A conversion that gives the same result every time. */
export type FixedConversion = UnicodeStyle | "strikethrough" | "underline";

/** A conversion that draws random marks at an intensity. */
export type RandomConversion = "zalgo" | "glitch";

export const minimumIntensity = 1;
export const maximumIntensity = 10;
export const defaultIntensity = 5;

function buildCharacterTable(mappings: readonly CharacterMapping[]): Map<string, string> {
  const table = new Map<string, string>();
  for (const mapping of mappings) {
    const sources = Array.from(mapping.from);
    const targets =
      "to" in mapping
        ? Array.from(mapping.to)
        : sources.map((_, offset) => String.fromCodePoint(mapping.toStart + offset));
    sources.forEach((source, index) => table.set(source, targets[index] ?? source));
  }
  return table;
}

const characterTables: ReadonlyMap<string, ReadonlyMap<string, string>> = new Map(
  Object.entries(styleMappings).map(([style, mappings]) => [style, buildCharacterTable(mappings)]),
);

/** The text with every code point mapped through the style; an unknown style leaves it unchanged. */
export function convertText(text: string, style: string): string {
  const table = characterTables.get(style);
  if (table === undefined) return text;
  const reversed = reversedStyles.has(style);
  let converted = "";
  for (const character of text) {
    const mapped = table.get(character) ?? character;
    converted = reversed ? mapped + converted : converted + mapped;
  }
  return converted;
}

/** Every code point (a lone surrogate too) followed by the given combining mark. */
function followEveryCodePoint(text: string, mark: string): string {
  return text.replace(/[\s\S]/gu, (character) => character + mark);
}

export function addStrikethrough(text: string): string {
  return followEveryCodePoint(text, strikethroughMark);
}

export function addUnderline(text: string): string {
  return followEveryCodePoint(text, underlineMark);
}

export function applyFixedConversion(conversion: FixedConversion, text: string): string {
  if (conversion === "strikethrough") return addStrikethrough(text);
  if (conversion === "underline") return addUnderline(text);
  return convertText(text, conversion);
}

/** The intensity rounded to a whole number within 1..10. */
export function clampIntensity(intensity: number): number {
  return Math.min(maximumIntensity, Math.max(minimumIntensity, Math.round(intensity)));
}

function drawFrom(list: readonly string[], random: RandomSource): string {
  return list[Math.floor(random() * list.length)] ?? "";
}

function drawMarks(list: readonly string[], count: number, random: RandomSource): string {
  let marks = "";
  for (let drawn = 0; drawn < count; drawn++) marks += drawFrom(list, random);
  return marks;
}

const unmarkedCharacters = new Set([" ", "\n", "\t"]);

/** Every code point except space, line break and tab followed by the marks `marksFor` draws. */
function decorateCodePoints(text: string, marksFor: () => string): string {
  const pieces: string[] = [];
  for (const character of text) {
    pieces.push(unmarkedCharacters.has(character) ? character : character + marksFor());
  }
  return pieces.join("");
}

export function generateZalgo(text: string, intensity: number, random: RandomSource = Math.random): string {
  const strength = clampIntensity(intensity);
  const middleCount = Math.max(1, Math.floor(strength / 3));
  return decorateCodePoints(
    text,
    () =>
      drawMarks(marksAbove, strength, random) +
      drawMarks(marksMiddle, middleCount, random) +
      drawMarks(marksBelow, strength, random),
  );
}

export function generateGlitch(text: string, intensity: number, random: RandomSource = Math.random): string {
  const strength = clampIntensity(intensity);
  const markCount = Math.max(1, Math.floor(strength / 2));
  const blockChance = 0.05 * strength;
  return decorateCodePoints(text, () => {
    let marks = "";
    for (let drawn = 0; drawn < markCount; drawn++) {
      marks += drawFrom(random() > 0.5 ? marksAbove : marksBelow, random);
    }
    return random() < blockChance ? marks + drawFrom(glitchBlocks, random) : marks;
  });
}

export function applyRandomConversion(
  conversion: RandomConversion,
  text: string,
  intensity: number,
  random: RandomSource = Math.random,
): string {
  return conversion === "zalgo" ? generateZalgo(text, intensity, random) : generateGlitch(text, intensity, random);
}
