import { describe, expect, it } from "vitest";
import { renderAsciiArt } from "./asciiArtGenerator";
import { BLOCK_FONT } from "./blockFont";

/** The art with its spaces shown as ".", as the font is drawn. */
const drawn = (text: string, fill: string, spacing: number) => renderAsciiArt(text, fill, spacing)?.replaceAll(" ", ".");

describe("renderAsciiArt", () => {
  it("joins the glyphs' rows, upper-cased, without a gap at spacing 0", () => {
    expect(drawn("Hi", "#", 0)?.split("\n")).toEqual([
      "#...######",
      "#...#..#..",
      "#####..#..",
      "#...#..#..",
      "#...#..#..",
      "#...######",
    ]);
  });

  it("separates glyphs by the letter spacing and paints filled cells with the fill character", () => {
    expect(drawn("-=", "█", 3)?.split("\n")).toEqual([
      ".............",
      "........█████",
      "█████........",
      "........█████",
      ".............",
      ".............",
    ]);
  });

  it.each(["é", "€", "😀", "\t"])("draws ‹%s›, which the font lacks, as a 5-wide gap", (character) => {
    expect(drawn(`I${character}I`, "*", 1)?.split("\n")[0]).toBe("*****.......*****");
  });

  it("draws the space as a blank glyph and gives no art for an empty text", () => {
    expect(renderAsciiArt(" ", "#", 1)).toBe(Array(6).fill("     ").join("\n"));
    expect(renderAsciiArt("", "#", 1)).toBeUndefined();
  });
});

describe("BLOCK_FONT", () => {
  it("holds 54 glyphs of 6 rows of 5 cells", () => {
    expect(BLOCK_FONT.size).toBe(54);
    for (const rows of BLOCK_FONT.values()) {
      expect(rows).toHaveLength(6);
      for (const row of rows) expect(row).toMatch(/^[# ]{5}$/);
    }
  });
});
