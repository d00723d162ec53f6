import type { RandomSource } from "../../kits/random";

export type CaseStyle = "upper" | "lower" | "title" | "sentence" | "camel" | "snake" | "kebab" | "invert" | "random";

export const CASE_STYLES: readonly { readonly value: CaseStyle; readonly label: string }[] = [
  { value: "upper", label: "UPPERCASE" },
  { value: "lower", label: "lowercase" },
  { value: "title", label: "Title Case" },
  { value: "sentence", label: "Sentence case" },
  { value: "camel", label: "camelCase" },
  { value: "snake", label: "snake_case" },
  { value: "kebab", label: "kebab-case" },
  { value: "invert", label: "iNVERT cASE" },
  { value: "random", label: "rAnDoM" },
];

export const DEFAULT_CASE_STYLE: CaseStyle = "upper";

// Without the u flag every match below is made of UTF-16 code units, so a character outside the
// Basic Multilingual Plane is seen as its two halves.
const EACH_CODE_UNIT = /[\s\S]/g;

function toTitleCase(text: string): string {
  return text.replace(/\w\S*/g, (run) => run.charAt(0).toUpperCase() + run.slice(1).toLowerCase());
}

function toSentenceCase(text: string): string {
  return text
    .toLowerCase()
    .replace(/^\s*\w|[.!?]\s+\w/g, (lead) => lead.slice(0, -1) + lead.slice(-1).toUpperCase());
}

function toCamelCase(text: string): string {
  return text.toLowerCase().replace(/[^a-zA-Z0-9]+(.)/g, (_separator, next: string) => next.toUpperCase());
}

function joinWords(text: string, joiner: "_" | "-"): string {
  const notKept = joiner === "_" ? /[^a-zA-Z0-9_]/g : /[^a-zA-Z0-9-]/g;
  return text.toLowerCase().replace(/\s+/g, joiner).replace(notKept, "");
}

function invertCase(text: string): string {
  return text.replace(EACH_CODE_UNIT, (unit) => {
    const upper = unit.toUpperCase();
    return unit === upper ? unit.toLowerCase() : upper;
  });
}

function randomCase(text: string, random: RandomSource): string {
  return text.replace(EACH_CODE_UNIT, (unit) => (random() > 0.5 ? unit.toUpperCase() : unit.toLowerCase()));
}

/** The whole text in the chosen letter case. */
export function convertCase(text: string, style: CaseStyle, random: RandomSource = Math.random): string {
  switch (style) {
    case "upper":
      return text.toUpperCase();
    case "lower":
      return text.toLowerCase();
    case "title":
      return toTitleCase(text);
    case "sentence":
      return toSentenceCase(text);
    case "camel":
      return toCamelCase(text);
    case "snake":
      return joinWords(text, "_");
    case "kebab":
      return joinWords(text, "-");
    case "invert":
      return invertCase(text);
    case "random":
      return randomCase(text, random);
  }
}
