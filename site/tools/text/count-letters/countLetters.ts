import { formatPercentage, percentageOf } from "../percentages";

export interface CharacterFrequencyRow {
  /** The character in upper case, as the "Char" column shows it. */
  readonly character: string;
  readonly count: number;
  /** The share of all counted characters in per cent, the bar's length in per cent of its column. */
  readonly percentage: number;
  /** The "%" column: "40.0%". */
  readonly percentageText: string;
}

interface Tally {
  readonly character: string;
  count: number;
  readonly firstOccurrence: number;
}

function isDigit(character: string): boolean {
  return character >= "0" && character <= "9";
}

/** Among equal counts: digits first in ascending order, then letters in the order they first occur. */
function compareTallies(a: Tally, b: Tally): number {
  if (a.count !== b.count) return b.count - a.count;
  const aIsDigit = isDigit(a.character);
  const bIsDigit = isDigit(b.character);
  if (aIsDigit && bIsDigit) return a.character < b.character ? -1 : 1;
  if (aIsDigit !== bIsDigit) return aIsDigit ? -1 : 1;
  return a.firstOccurrence - b.firstOccurrence;
}

/** The frequency of each letter a–z (case folded) and digit 0–9, most frequent first; empty when the text has none. */
export function countLetters(text: string): CharacterFrequencyRow[] {
  const tallies = new Map<string, Tally>();
  const lowerCased = text.toLowerCase();
  for (let index = 0; index < lowerCased.length; index += 1) {
    // Only ASCII characters are counted, so looking at code units finds the same ones as looking at code points.
    const character = lowerCased.charAt(index);
    if (!isDigit(character) && !(character >= "a" && character <= "z")) continue;
    const tally = tallies.get(character);
    if (tally) tally.count += 1;
    else tallies.set(character, { character, count: 1, firstOccurrence: index });
  }
  const ranked = [...tallies.values()].sort(compareTallies);
  const total = ranked.reduce((sum, tally) => sum + tally.count, 0);
  return ranked.map(({ character, count }) => {
    const percentage = percentageOf(count, total);
    return { character: character.toUpperCase(), count, percentage, percentageText: formatPercentage(percentage) };
  });
}
