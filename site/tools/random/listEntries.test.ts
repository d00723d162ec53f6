import { expect, it } from "vitest";
import { readListEntries } from "./listEntries";

it.each<[string, string[]]>([
  ["", []],
  ["  \n\n \t ", []],
  ["a\nb\nc", ["a", "b", "c"]],
  ["  Ann \r\n\n Bob\t\n", ["Ann", "Bob"]],
  ["x\nx\n x ", ["x", "x", "x"]],
  ["Mary Ann\nJo", ["Mary Ann", "Jo"]],
])("‹%j› reads as %j", (text, entries) => {
  expect(readListEntries(text)).toEqual(entries);
});
