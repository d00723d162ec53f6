import { parseLeadingInteger } from "../../kits/numbers";

export type SlugSeparator = "-" | "_";

export interface SlugOptions {
  readonly separator: SlugSeparator;
  /** 0 keeps the whole slug. */
  readonly maxLength: number;
  readonly transliterate: boolean;
}

export const SEPARATOR_OPTIONS = [
  { value: "-", label: "Hyphen (-)" },
  { value: "_", label: "Underscore (_)" },
] as const satisfies readonly { value: SlugSeparator; label: string }[];

/** Where the "URL Preview" shows the slug. */
export const PREVIEW_SITE_ADDRESS = "https://example.com/";

const TRANSLITERATIONS: Readonly<Record<string, string>> = Object.fromEntries(
  (
    [
      ["a", "àáâãäå"],
      ["ae", "æ"],
      ["c", "çč"],
      ["d", "ðď"],
      ["e", "èéêëě"],
      ["i", "ìíîï"],
      ["l", "ł"],
      ["n", "ñň"],
      ["o", "òóôõöøő"],
      ["r", "ř"],
      ["s", "š"],
      ["ss", "ß"],
      ["t", "ť"],
      ["th", "þ"],
      ["u", "ùúûüűů"],
      ["y", "ýÿ"],
      ["z", "ž"],
    ] as const
  ).flatMap(([replacement, letters]) => [...letters].map((letter) => [letter, replacement])),
);

const TRANSLITERATED_LETTER = new RegExp(`[${Object.keys(TRANSLITERATIONS).join("")}]`, "g");

/** The "Max length:" field: its leading integer, with empty, unreadable and negative texts meaning no limit. */
export function slugMaxLength(text: string): number {
  return Math.max(0, parseLeadingInteger(text) ?? 0);
}

function escapeForPattern(text: string): string {
  return text.replace(/[\\^$.*+?()[\]{}|/-]/g, "\\$&");
}

export function slugify(text: string, { separator, maxLength, transliterate }: SlugOptions): string {
  let slug = text.toLowerCase().trim();
  if (transliterate) slug = slug.replace(TRANSLITERATED_LETTER, (letter) => TRANSLITERATIONS[letter]!);
  slug = slug.replace(/[^a-z0-9\s-]/g, "").replace(/[\s-]+/g, separator);
  const escaped = escapeForPattern(separator);
  const edges = new RegExp(`^(?:${escaped})+|(?:${escaped})+$`, "g");
  const trailing = new RegExp(`(?:${escaped})+$`);
  slug = slug.replace(edges, "");
  if (maxLength > 0) slug = slug.slice(0, maxLength).replace(trailing, "");
  return slug;
}

export interface SlugJob {
  readonly text: string;
  readonly options: SlugOptions;
}
