import { describe, expect, it } from "vitest";
import { previewNote, previewOfText } from "./textPreview";

describe("previewOfText", () => {
  it.each([
    ["shorter than the limit", "abc", 5, "abc", false],
    ["exactly the limit", "abcde", 5, "abcde", false],
    ["longer than the limit", "abcdefg", 5, "abcde", true],
    // "𝐀" is two UTF-16 units: a cut between them would leave half a character.
    ["cut inside a surrogate pair", "abcd𝐀xyz", 5, "abcd", true],
    ["cut after a whole pair", "abc𝐀xyz", 5, "abc𝐀", true],
  ])("%s", (_, text, limit, shown, truncated) => {
    expect(previewOfText(text, limit)).toEqual({ shown, truncated });
  });
});

describe("previewNote", () => {
  it("gives both lengths with thousands separators", () => {
    expect(previewNote(100_000, 10_312_345)).toBe(
      "Showing the first 100,000 of 10,312,345 characters. Copying takes the whole text.",
    );
  });
});
