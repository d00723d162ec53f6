// Structure checks shared by the legal documents' tests.
import { expect } from "vitest";

/** The numbered section headings ("N. TITLE" blocks) of a document, in order. */
export function numberedHeadings(text: string): { number: number; title: string }[] {
  return text
    .split("\n\n")
    .map((block) => /^(\d+)\. ([A-Z][A-Z' -]*)$/.exec(block))
    .filter((match) => match !== null)
    .map((match) => ({ number: Number(match[1]), title: match[2]! }));
}

/**
 * Checks the block layout: no missing value written out, one empty line between blocks, and the
 * contact part. With both contact fields filled no block is empty; with both empty the question line
 * is followed by exactly four empty lines before the closing rule.
 */
export function expectWellFormed(text: string, question: string, contactFilled: boolean): void {
  expect(text).not.toMatch(/undefined|null|NaN|\[object/);
  expect(text).toBe(text.trim());
  expect(text).not.toMatch(/[ \t]\n/);
  const contactPart = `${question}\n\n\n\n\n---\n`;
  if (contactFilled) {
    expect(text).not.toContain("\n\n\n");
    expect(text).toMatch(new RegExp(`${escapeRegExp(question)}\\n\\n• By email: \\S+\\n• By visiting[^\\n]*: \\S+\\n\\n---\\n`));
  } else {
    expect(text.split(contactPart)).toHaveLength(2);
    expect(text.replace(contactPart, "")).not.toContain("\n\n\n");
  }
  // The closing rule and its sentence end the document.
  expect(text).toMatch(/\n\n---\n[^\n]+ (was|were) generated for [^\n]+\.$/);
}

function escapeRegExp(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

/** Every subset of `keys`, as sets. */
export function everySubset<Key>(keys: readonly Key[]): Set<Key>[] {
  return Array.from({ length: 2 ** keys.length }, (_, mask) => new Set(keys.filter((_, index) => mask & (1 << index))));
}
