import { pickFrom, type RandomSource } from "../../kits/random";

export type RandomTextType = "words" | "sentences" | "paragraphs";
export type RandomTextSource = "lorem" | "english" | "characters";

export const RANDOM_TEXT_TYPES: readonly { readonly value: RandomTextType; readonly label: string }[] = [
  { value: "words", label: "Words" },
  { value: "sentences", label: "Sentences" },
  { value: "paragraphs", label: "Paragraphs" },
];

export const RANDOM_TEXT_SOURCES: readonly { readonly value: RandomTextSource; readonly label: string }[] = [
  { value: "lorem", label: "Lorem Ipsum" },
  { value: "english", label: "Random English" },
  { value: "characters", label: "Random Characters" },
];

export interface RandomTextOptions {
  readonly type: RandomTextType;
  readonly source: RandomTextSource;
  /** The "Count" field's text as typed. */
  readonly countText: string;
}

export const DEFAULT_RANDOM_TEXT_OPTIONS: RandomTextOptions = { type: "paragraphs", source: "lorem", countText: "3" };

export const RANDOM_LOREM_WORDS: readonly string[] = [
  "lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit", "sed", "do", "eiusmod", "tempor",
  "incididunt", "ut", "labore", "et", "dolore", "magna", "aliqua", "enim", "ad", "minim", "veniam", "quis", "nostrud",
  "exercitation", "ullamco", "laboris", "nisi", "aliquip", "ex", "ea", "commodo", "consequat", "duis", "aute", "irure",
  "in", "reprehenderit", "voluptate", "velit", "esse", "cillum", "fugiat", "nulla", "pariatur", "excepteur", "sint",
  "occaecat", "cupidatat", "non", "proident", "sunt", "culpa", "qui", "officia", "deserunt", "mollit", "anim", "id",
  "est", "laborum",
];

export const ENGLISH_WORDS: readonly string[] = [
  "time", "year", "people", "way", "day", "man", "woman", "child", "world", "life", "hand", "part", "place", "case",
  "week", "company", "system", "program", "question", "work", "government", "number", "night", "point", "home",
  "water", "room", "mother", "area", "money", "story", "fact", "month", "lot", "right", "study", "book", "eye", "job",
  "word", "business", "issue", "side", "kind", "head", "house", "service", "friend", "father", "power", "hour", "game",
  "line", "end", "member", "law", "car", "city", "community", "name", "president", "team", "minute", "idea", "body",
  "information", "back", "parent", "face", "others", "level", "office", "door", "health", "person", "art", "war",
  "history", "party", "result", "change", "morning", "reason", "research", "girl", "guy", "moment", "air", "teacher",
  "force", "education", "food", "state", "family", "student", "group", "country", "problem", "school", "order",
  "market", "music", "thing", "today",
];

export const RANDOM_CHARACTERS = "abcdefghijklmnopqrstuvwxyz0123456789";

/** The count as a whole number from 1 to 100 (fractions cut down); undefined when the text is no number. */
function readRandomTextCount(countText: string): number | undefined {
  const value = Number.parseFloat(countText);
  if (Number.isNaN(value)) return undefined;
  return Math.trunc(Math.min(100, Math.max(1, value)));
}

/** A uniform whole number from low to high inclusive. */
function randomInteger(low: number, high: number, random: RandomSource): number {
  return low + Math.floor(random() * (high - low + 1));
}

function randomToken(source: RandomTextSource, random: RandomSource): string {
  if (source === "lorem") return pickFrom(RANDOM_LOREM_WORDS, random);
  if (source === "english") return pickFrom(ENGLISH_WORDS, random);
  const length = randomInteger(3, 10, random);
  return Array.from({ length }, () => pickFrom(RANDOM_CHARACTERS, random)).join("");
}

function wordRun(count: number, source: RandomTextSource, random: RandomSource): string {
  return Array.from({ length: count }, () => randomToken(source, random)).join(" ");
}

function sentence(source: RandomTextSource, random: RandomSource): string {
  const run = wordRun(randomInteger(5, 15, random), source, random);
  return `${run.charAt(0).toUpperCase()}${run.slice(1)}.`;
}

function sentences(count: number, source: RandomTextSource, random: RandomSource): string {
  return Array.from({ length: count }, () => sentence(source, random)).join(" ");
}

/** Random placeholder text; undefined (nothing generated) when the count is no number. */
export function generateRandomText(options: RandomTextOptions, random: RandomSource = Math.random): string | undefined {
  const count = readRandomTextCount(options.countText);
  if (count === undefined) return undefined;
  switch (options.type) {
    case "words":
      return wordRun(count, options.source, random);
    case "sentences":
      return sentences(count, options.source, random);
    case "paragraphs":
      return Array.from({ length: count }, () => sentences(randomInteger(3, 7, random), options.source, random)).join(
        "\n\n",
      );
  }
}
