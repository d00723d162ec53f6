import { expect, it } from "vitest";
import { removeDuplicateLines, removedLinesText } from "./removeDuplicateLines";

it.each<[string, boolean, string, string]>([
  ["A\na\nA", true, "A\na", "Removed 1 duplicate line"],
  ["A\na\nA", false, "A", "Removed 2 duplicate lines"],
  ["x\n x\nx \nx", true, "x\n x\nx ", "Removed 1 duplicate line"],
  ["\n\nb\n", true, "\nb", "Removed 2 duplicate lines"],
  ["ß\nSS\nss\nİ\ni̇", false, "ß\nSS\nİ", "Removed 2 duplicate lines"],
  ["", true, "", "Removed 0 duplicate lines"],
])("‹%s› (case-sensitive: %s) gives ‹%s› and ‹%s›", (input, caseSensitive, result, removedText) => {
  const removal = removeDuplicateLines(input, caseSensitive);
  expect(removal.result).toBe(result);
  expect(removedLinesText(removal.removedCount)).toBe(removedText);
});
