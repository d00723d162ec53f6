import { describe, expect, it } from "vitest";
import { glitchBlocks, marksAbove, marksBelow, marksMiddle } from "./unicodeStyleData";
import {
  addStrikethrough,
  addUnderline,
  applyFixedConversion,
  applyRandomConversion,
  clampIntensity,
  convertText,
  generateGlitch,
  generateZalgo,
} from "./unicodeStyles";
import type { RandomSource } from "../../kits/random";

const fullLine = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789";

const codePointsOf = (text: string) => Array.from(text, (character) => character.codePointAt(0));

function codePointAt(start: number, character: string, first: string): number {
  return start + character.charCodeAt(0) - first.charCodeAt(0);
}

describe("alphabet styles on the full line", () => {
  // style, A–Z start, a–z start, 0–9 start, exceptions
  const alphabets: readonly [string, number, number, number | undefined, Record<string, number>][] = [
    ["bold", 0x1d400, 0x1d41a, 0x1d7ce, {}],
    ["italic", 0x1d434, 0x1d44e, undefined, { h: 0x210e }],
    ["boldItalic", 0x1d468, 0x1d482, undefined, {}],
    [
      "script",
      0x1d49c,
      0x1d4b6,
      undefined,
      {
        B: 0x212c,
        E: 0x2130,
        F: 0x2131,
        H: 0x210b,
        I: 0x2110,
        L: 0x2112,
        M: 0x2133,
        R: 0x211b,
        e: 0x212f,
        g: 0x210a,
        o: 0x2134,
      },
    ],
    ["fraktur", 0x1d504, 0x1d51e, undefined, { C: 0x212d, H: 0x210c, I: 0x2111, R: 0x211c, Z: 0x2128 }],
    [
      "doubleStruck",
      0x1d538,
      0x1d552,
      0x1d7d8,
      { C: 0x2102, H: 0x210d, N: 0x2115, P: 0x2119, Q: 0x211a, R: 0x211d, Z: 0x2124 },
    ],
    ["monospace", 0x1d670, 0x1d68a, 0x1d7f6, {}],
    ["sansSerif", 0x1d5a0, 0x1d5ba, 0x1d7e2, {}],
    ["sansSerifBold", 0x1d5d4, 0x1d5ee, 0x1d7ec, {}],
    ["sansSerifItalic", 0x1d608, 0x1d622, undefined, {}],
    [
      "circled",
      0x24b6,
      0x24d0,
      undefined,
      { "0": 0x24ea, "1": 0x2460, "2": 0x2461, "3": 0x2462, "4": 0x2463, "5": 0x2464, "6": 0x2465, "7": 0x2466, "8": 0x2467, "9": 0x2468 },
    ],
    ["squared", 0x1f130, 0x1f130, undefined, {}],
    ["fullwidth", 0xff21, 0xff41, 0xff10, { " ": 0x3000, "!": 0xff01, "?": 0xff1f, ".": 0xff0e, ",": 0xff0c }],
  ];

  it.each(alphabets)("%s", (style, upperStart, lowerStart, digitStart, exceptions) => {
    const expected = Array.from(fullLine, (character) => {
      if (character in exceptions) return exceptions[character];
      if (/[A-Z]/.test(character)) return codePointAt(upperStart, character, "A");
      if (/[a-z]/.test(character)) return codePointAt(lowerStart, character, "a");
      if (/[0-9]/.test(character) && digitStart !== undefined) return codePointAt(digitStart, character, "0");
      return character.codePointAt(0);
    });
    expect(codePointsOf(convertText(fullLine, style))).toEqual(expected);
  });

  it("leaves characters outside the style's alphabet unchanged", () => {
    const unmapped = "é€#🙂\n\t;";
    for (const [style] of alphabets) {
      expect(convertText(unmapped, style)).toBe(unmapped);
    }
  });
});

describe("tabled styles on the full line", () => {
  const superscript = {
    upper: [
      0x1d2c, 0x1d2e, 0x1d9c, 0x1d30, 0x1d31, 0x1da0, 0x1d33, 0x1d34, 0x1d35, 0x1d36, 0x1d37, 0x1d38, 0x1d39,
      0x1d3a, 0x1d3c, 0x1d3e, 0x51, 0x1d3f, 0x02e2, 0x1d40, 0x1d41, 0x2c7d, 0x1d42, 0x02e3, 0x02b8, 0x1dbb,
    ],
    lower: [
      0x1d43, 0x1d47, 0x1d9c, 0x1d48, 0x1d49, 0x1da0, 0x1d4d, 0x02b0, 0x2071, 0x02b2, 0x1d4f, 0x02e1, 0x1d50,
      0x207f, 0x1d52, 0x1d56, 0x71, 0x02b3, 0x02e2, 0x1d57, 0x1d58, 0x1d5b, 0x02b7, 0x02e3, 0x02b8, 0x1dbb,
    ],
    digits: [0x2070, 0x00b9, 0x00b2, 0x00b3, 0x2074, 0x2075, 0x2076, 0x2077, 0x2078, 0x2079],
  };
  const smallCapsLetters = [
    0x1d00, 0x0299, 0x1d04, 0x1d05, 0x1d07, 0xa730, 0x0262, 0x029c, 0x026a, 0x1d0a, 0x1d0b, 0x029f, 0x1d0d,
    0x0274, 0x1d0f, 0x1d18, 0x01eb, 0x0280, 0xa731, 0x1d1b, 0x1d1c, 0x1d20, 0x1d21, 0x78, 0x028f, 0x1d22,
  ];
  const smallCaps = { upper: smallCapsLetters, lower: smallCapsLetters, digits: undefined };
  const upsideDown = {
    upper: [
      0x2200, 0xa4ed, 0x2183, 0x15e1, 0x018e, 0x2132, 0x2141, 0x48, 0x49, 0x017f, 0xa4d8, 0x02e5, 0x57, 0x4e, 0x4f,
      0x0500, 0x038c, 0xa4e4, 0x53, 0x22a5, 0x2229, 0x039b, 0x4d, 0x58, 0x2144, 0x5a,
    ],
    lower: [
      0x0250, 0x71, 0x0254, 0x70, 0x01dd, 0x025f, 0x0183, 0x0265, 0x1d09, 0x027e, 0x029e, 0x6c, 0x026f, 0x75, 0x6f,
      0x64, 0x62, 0x0279, 0x73, 0x0287, 0x6e, 0x028c, 0x028d, 0x78, 0x028e, 0x7a,
    ],
    digits: [0x30, 0x0196, 0x1105, 0x0190, 0x3123, 0x03db, 0x39, 0x3125, 0x38, 0x36],
  };

  function expectedFromTable(table: { upper: number[]; lower: number[]; digits: number[] | undefined }) {
    return Array.from(fullLine, (character) => {
      if (/[A-Z]/.test(character)) return table.upper[codePointAt(0, character, "A")];
      if (/[a-z]/.test(character)) return table.lower[codePointAt(0, character, "a")];
      if (/[0-9]/.test(character) && table.digits) return table.digits[codePointAt(0, character, "0")];
      return character.codePointAt(0);
    });
  }

  it("superscript", () => {
    expect(codePointsOf(convertText(fullLine, "superscript"))).toEqual(expectedFromTable(superscript));
  });

  it("smallCaps gives the same letters for both cases and leaves digits", () => {
    expect(codePointsOf(convertText(fullLine, "smallCaps"))).toEqual(expectedFromTable(smallCaps));
  });

  it("upsideDown maps every code point, then reverses the order", () => {
    expect(codePointsOf(convertText(fullLine, "upsideDown"))).toEqual(expectedFromTable(upsideDown).reverse());
  });

  it("upsideDown turns punctuation and mirrors brackets", () => {
    expect(convertText(".,'\"`?!&_;\\/", "upsideDown")).toBe("\\/\u061b‾⅋¡¿,„,'˙");
    expect(convertText("([{<>}])", "upsideDown")).toBe("([{<>}])");
    expect(convertText("(a]", "upsideDown")).toBe("[ɐ)");
  });

  it("leaves other characters unchanged, reversing only for upsideDown", () => {
    expect(convertText("é#🙂\t", "superscript")).toBe("é#🙂\t");
    expect(convertText("é#🙂\t", "smallCaps")).toBe("é#🙂\t");
    expect(convertText("é#🙂\t", "upsideDown")).toBe("\t🙂#é");
  });
});

describe("convertText edge cases", () => {
  it.each([
    ["Az9!", "bold", "\u{1d400}\u{1d433}\u{1d7d7}!"],
    ["h", "italic", "\u210e"],
    ["C", "doubleStruck", "\u2102"],
    ["Z", "fraktur", "\u2128"],
    ["0", "circled", "\u24ea"],
    ["1", "circled", "\u2460"],
    ["a", "squared", "\u{1f130}"],
    ["A", "squared", "\u{1f130}"],
    ["a b;", "fullwidth", "\uff41\u3000\uff42;"],
    ["Hi!", "upsideDown", "¡ᴉH"],
    ["Xx", "smallCaps", "xx"],
    ["Hello", "noSuchStyle", "Hello"],
    ["", "bold", ""],
  ])("%s in %s", (text, style, expected) => {
    expect(convertText(text, style)).toBe(expected);
  });

  it("script of Hello begins with ℋ and uses ℯ for the e", () => {
    const result = Array.from(convertText("Hello", "script"));
    expect(result[0]).toBe("\u210b");
    expect(result[1]).toBe("\u212f");
  });
});

describe("combining strokes", () => {
  it("adds one mark after every code point, an emoji counting once", () => {
    expect(addStrikethrough("ab 😀")).toBe("a\u0336b\u0336 \u0336😀\u0336");
    expect(addUnderline("a\n😀")).toBe("a\u0332\n\u0332😀\u0332");
    expect(addStrikethrough("")).toBe("");
  });

  it("applyFixedConversion dispatches to the strokes and the styles", () => {
    expect(applyFixedConversion("strikethrough", "x")).toBe("x\u0336");
    expect(applyFixedConversion("underline", "x")).toBe("x\u0332");
    expect(applyFixedConversion("bold", "A")).toBe("\u{1d400}");
  });
});

/** A random source that returns the given values in turn, over and over. */
function cycling(...values: number[]): RandomSource {
  let index = 0;
  return () => values[index++ % values.length] ?? 0;
}

const above = new Set(marksAbove);
const middle = new Set(marksMiddle);
const below = new Set(marksBelow);
const blocks = new Set(glitchBlocks);

/** The marks that follow each marked character, split per character. */
function marksPerCharacter(result: string): string[][] {
  const groups: string[][] = [];
  for (const character of result) {
    if (above.has(character) || middle.has(character) || below.has(character) || blocks.has(character)) {
      groups[groups.length - 1]?.push(character);
    } else {
      groups.push([]);
    }
  }
  return groups;
}

describe("mark and block lists", () => {
  it("hold the documented numbers of distinct combining marks and blocks", () => {
    expect([above.size, middle.size, below.size, blocks.size]).toEqual([46, 19, 40, 16]);
    expect([marksAbove.length, marksMiddle.length, marksBelow.length, glitchBlocks.length]).toEqual([46, 19, 40, 16]);
    for (const mark of [...marksAbove, ...marksMiddle, ...marksBelow]) expect(mark).toMatch(/^\p{M}$/u);
  });
});

describe("generateZalgo", () => {
  it("draws r above, max(1, floor(r/3)) middle and r below marks in that order", () => {
    const result = generateZalgo("a b", 3, cycling(0));
    const marks = marksAbove[0]!.repeat(3) + marksMiddle[0]! + marksBelow[0]!.repeat(3);
    expect(result).toBe(`a${marks} b${marks}`);
  });

  it("draws the index as floor(random × length), up to the last element", () => {
    const result = generateZalgo("a", 1, cycling(0.999999));
    expect(result).toBe(`a${marksAbove[45]}${marksMiddle[18]}${marksBelow[39]}`);
  });

  it.each([
    [1, 1, 1],
    [2.5, 3, 1],
    [5, 5, 1],
    [6, 6, 2],
    [10, 10, 3],
    [0, 1, 1],
    [11, 10, 3],
    [-4, 1, 1],
  ])("intensity %s gives %s above/below and %s middle per character", (intensity, outer, middleCount) => {
    const groups = marksPerCharacter(generateZalgo("xy", intensity, Math.random));
    expect(groups).toHaveLength(2);
    for (const group of groups) {
      expect(group.filter((mark) => above.has(mark))).toHaveLength(outer);
      expect(group.filter((mark) => middle.has(mark))).toHaveLength(middleCount);
      expect(group.filter((mark) => below.has(mark))).toHaveLength(outer);
    }
  });

  it("copies spaces, line breaks and tabs without marks", () => {
    expect(generateZalgo(" \n\t", 10, cycling(0.3))).toBe(" \n\t");
    expect(marksPerCharacter(generateZalgo("a\r", 1, cycling(0.3))).map((group) => group.length)).toEqual([3, 3]);
  });
});

describe("generateGlitch", () => {
  it("at intensity 10 adds 5 marks and a block when the draw is below 0.5", () => {
    expect(generateGlitch("x", 10, cycling(0.6, 0))).toBe(`x${marksAbove[0]!.repeat(5)}`);
    expect(generateGlitch("x", 10, cycling(0.4, 0))).toBe(`x${marksBelow[0]!.repeat(5)}${glitchBlocks[0]}`);
  });

  it("takes a below mark when the coin is exactly 0.5", () => {
    expect(generateGlitch("x", 10, cycling(0.5, 0, 0.5, 0, 0.5, 0, 0.5, 0, 0.5, 0, 0.9))).toBe(
      `x${marksBelow[0]!.repeat(5)}`,
    );
  });

  it("at intensity 1 adds one mark and a block only when the draw is below 0.05", () => {
    // coin 0.04 → below list, index floor(0.04 × 40) = 1, block draw 0.04 < 0.05, block index 0
    expect(generateGlitch("x", 1, cycling(0.04))).toBe(`x${marksBelow[1]}${glitchBlocks[0]}`);
    expect(generateGlitch("x", 1, cycling(0.05))).toBe(`x${marksBelow[2]}`);
  });

  it.each([
    [0, 1],
    [3, 1],
    [4, 2],
    [9.6, 5],
    [11, 5],
  ])("intensity %s gives %s marks per character", (intensity, markCount) => {
    const groups = marksPerCharacter(generateGlitch("ab\tc", intensity, Math.random));
    expect(groups).toHaveLength(4);
    const marked = groups.filter((_, index) => index !== 2);
    for (const group of marked) {
      expect(group.filter((mark) => above.has(mark) || below.has(mark))).toHaveLength(markCount);
      expect(group.filter((mark) => blocks.has(mark)).length).toBeLessThanOrEqual(1);
    }
    expect(groups[2]).toEqual([]);
  });

  it("applyRandomConversion dispatches to zalgo and glitch", () => {
    expect(applyRandomConversion("zalgo", "a", 1, cycling(0))).toBe(generateZalgo("a", 1, cycling(0)));
    expect(applyRandomConversion("glitch", "a", 1, cycling(0))).toBe(generateGlitch("a", 1, cycling(0)));
  });
});

describe("clampIntensity", () => {
  it.each([
    [0, 1],
    [0.4, 1],
    [1.5, 2],
    [7, 7],
    [10.4, 10],
    [11, 10],
  ])("%s → %s", (intensity, expected) => {
    expect(clampIntensity(intensity)).toBe(expected);
  });
});
