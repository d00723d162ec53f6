/**
 * The character data of the Unicode text styles. A style is a list of mappings applied in
 * order, so a later mapping replaces an earlier one for the same character (the alphabets'
 * exceptions come after their consecutive runs).
 */

/** Each character of `from`, in order, maps to consecutive code points starting at `toStart`. */
export interface ConsecutiveMapping {
  readonly from: string;
  readonly toStart: number;
}

/** Each character (code point) of `from` maps to the code point at the same position in `to`. */
export interface TableMapping {
  readonly from: string;
  readonly to: string;
}

export type CharacterMapping = ConsecutiveMapping | TableMapping;

const upperCase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const lowerCase = "abcdefghijklmnopqrstuvwxyz";
const digits = "0123456789";

/** A–Z, a–z and (where given) 0–9 from consecutive blocks. */
function alphabet(upperStart: number, lowerStart: number, digitStart?: number): CharacterMapping[] {
  const mappings: CharacterMapping[] = [
    { from: upperCase, toStart: upperStart },
    { from: lowerCase, toStart: lowerStart },
  ];
  if (digitStart !== undefined) mappings.push({ from: digits, toStart: digitStart });
  return mappings;
}

/** Letters missing from the consecutive blocks, given as character → code point. */
function exceptions(pairs: Readonly<Record<string, number>>): TableMapping {
  const entries = Object.entries(pairs);
  return {
    from: entries.map(([character]) => character).join(""),
    to: String.fromCodePoint(...entries.map(([, codePoint]) => codePoint)),
  };
}

export const styleMappings = {
  bold: alphabet(0x1d400, 0x1d41a, 0x1d7ce),
  italic: [...alphabet(0x1d434, 0x1d44e), exceptions({ h: 0x210e })],
  boldItalic: alphabet(0x1d468, 0x1d482),
  script: [
    ...alphabet(0x1d49c, 0x1d4b6),
    exceptions({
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
    }),
  ],
  fraktur: [
    ...alphabet(0x1d504, 0x1d51e),
    exceptions({ C: 0x212d, H: 0x210c, I: 0x2111, R: 0x211c, Z: 0x2128 }),
  ],
  doubleStruck: [
    ...alphabet(0x1d538, 0x1d552, 0x1d7d8),
    exceptions({ C: 0x2102, H: 0x210d, N: 0x2115, P: 0x2119, Q: 0x211a, R: 0x211d, Z: 0x2124 }),
  ],
  monospace: alphabet(0x1d670, 0x1d68a, 0x1d7f6),
  sansSerif: alphabet(0x1d5a0, 0x1d5ba, 0x1d7e2),
  sansSerifBold: alphabet(0x1d5d4, 0x1d5ee, 0x1d7ec),
  sansSerifItalic: alphabet(0x1d608, 0x1d622),
  circled: [...alphabet(0x24b6, 0x24d0), exceptions({ "0": 0x24ea }), { from: "123456789", toStart: 0x2460 }],
  // Lower case maps to the same squared capitals.
  squared: alphabet(0x1f130, 0x1f130),
  fullwidth: [...alphabet(0xff21, 0xff41, 0xff10), { from: " !?.,", to: "\u3000！？．，" }],
  superscript: [
    { from: lowerCase, to: "ᵃᵇᶜᵈᵉᶠᵍʰⁱʲᵏˡᵐⁿᵒᵖqʳˢᵗᵘᵛʷˣʸᶻ" },
    { from: upperCase, to: "ᴬᴮᶜᴰᴱᶠᴳᴴᴵᴶᴷᴸᴹᴺᴼᴾQᴿˢᵀᵁⱽᵂˣʸᶻ" },
    { from: digits, to: "⁰¹²³⁴⁵⁶⁷⁸⁹" },
  ],
  smallCaps: [
    { from: lowerCase, to: "ᴀʙᴄᴅᴇꜰɢʜɪᴊᴋʟᴍɴᴏᴘǫʀꜱᴛᴜᴠᴡxʏᴢ" },
    { from: upperCase, to: "ᴀʙᴄᴅᴇꜰɢʜɪᴊᴋʟᴍɴᴏᴘǫʀꜱᴛᴜᴠᴡxʏᴢ" },
  ],
  upsideDown: [
    { from: lowerCase, to: "ɐqɔpǝɟƃɥᴉɾʞlɯuodbɹsʇnʌʍxʎz" },
    { from: upperCase, to: "∀ꓭↃᗡƎℲ⅁HIſꓘ˥WNOԀΌꓤS⊥∩ΛMX⅄Z" },
    { from: digits, to: "0ƖᄅƐㄣϛ9ㄥ86" },
    { from: ".,'\"`?!()[]{}<>&_;\\/", to: "˙',„,¿¡)(][}{><⅋‾\u061b/\\" },
  ],
} as const satisfies Readonly<Record<string, readonly CharacterMapping[]>>;

export type UnicodeStyle = keyof typeof styleMappings;

/** Styles whose converted text is also reversed, so that it reads correctly when turned over. */
export const reversedStyles: ReadonlySet<string> = new Set<UnicodeStyle>(["upsideDown"]);

/** Each `[first, last]` pair stands for the whole range of code points. */
function codePoints(...entries: readonly (number | readonly [number, number])[]): string[] {
  return entries.flatMap((entry) => {
    if (typeof entry === "number") return [String.fromCodePoint(entry)];
    const [first, last] = entry;
    return Array.from({ length: last - first + 1 }, (_, offset) => String.fromCodePoint(first + offset));
  });
}

// Combining marks for zalgo and glitch; random elements are drawn from these lists.
export const marksAbove: readonly string[] = codePoints(
  0x030d, 0x030e, 0x0304, 0x0305, 0x033f, 0x0311, 0x0306, 0x0310, 0x0352, 0x0357, 0x0351, 0x0307,
  0x0308, 0x030a, 0x0342, 0x0343, 0x0344, 0x034a, 0x034b, 0x034c, 0x0303, 0x0302, 0x030c, 0x0350,
  0x0300, 0x0301, 0x030b, 0x030f, 0x0312, 0x0313, 0x0314, 0x033d, 0x0309, [0x0363, 0x036f],
);

export const marksMiddle: readonly string[] = codePoints(
  0x0315, 0x031b, 0x0340, 0x0341, 0x0358, 0x0321, 0x0322, 0x0327, 0x0328, 0x0334, 0x0335, 0x0336,
  0x034f, 0x035c, 0x035d, 0x035e, 0x035f, 0x0360, 0x0362,
);

export const marksBelow: readonly string[] = codePoints(
  0x0316, 0x0317, 0x0318, 0x0319, 0x031c, 0x031d, 0x031e, 0x031f, 0x0320, 0x0324, 0x0325, 0x0326,
  [0x0329, 0x0333], 0x0339, 0x033a, 0x033b, 0x033c, 0x0345, 0x0347, 0x0348, 0x0349, 0x034d, 0x034e,
  0x0353, 0x0354, 0x0355, 0x0356, 0x0359, 0x035a, 0x0323,
);

export const glitchBlocks: readonly string[] = Array.from("▓▒░█▄▀─│┼╳◊◈▪▫◻◼");

export const strikethroughMark = "\u0336";
export const underlineMark = "\u0332";
