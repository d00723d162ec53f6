import { describe, expect, it } from "vitest";
import { normaliseHex } from "../colour";
import { convertHex, nearestColorName } from "./hexToColor";
import { NAMED_COLORS } from "./namedColors";

describe("the named colour table", () => {
  it("has 137 distinct values in ascending order, without #ff00ff and #f5fffa", () => {
    const hexes = NAMED_COLORS.map(([hex]) => hex);
    expect(hexes).toHaveLength(137);
    expect(new Set(NAMED_COLORS.map(([, name]) => name)).size).toBe(137);
    expect([...hexes].sort()).toEqual(hexes);
    expect(new Set(hexes).size).toBe(137);
    expect(hexes).not.toContain("#ff00ff");
    expect(hexes).not.toContain("#f5fffa");
    expect(hexes.every((hex) => /^#[0-9a-f]{6}$/.test(hex))).toBe(true);
    expect(NAMED_COLORS.slice(0, 3)).toEqual([
      ["#000000", "Black"],
      ["#000080", "Navy"],
      ["#00008b", "DarkBlue"],
    ]);
  });
});

describe("naming a colour", () => {
  it.each([
    ["#00ffff", "Cyan", "#00ffff", true],
    ["#808080", "Gray", "#808080", true],
    ["#663399", "RebeccaPurple", "#663399", true],
    ["#6c63ff", "MediumSlateBlue", "#7b68ee", false],
    ["#ff00ff", "DeepPink", "#ff1493", false],
    ["#f5fffa", "Azure", "#f0ffff", false],
    ["#010101", "Black", "#000000", false],
  ])("%s is %s (%s), exact: %s", (hex, name, namedHex, exact) => {
    expect(nearestColorName(hex)).toEqual({ name, hex: namedHex, exact });
  });

  it("keeps the lower entry when two are equally near", () => {
    // 33 from DarkBlue (#00008b) and from MediumBlue (#0000cd).
    expect(nearestColorName("#0000ac")).toEqual({ name: "DarkBlue", hex: "#00008b", exact: false });
    // √4113 from Lime (#00ff00) and from LimeGreen (#32cd32).
    expect(nearestColorName("#00c00c")).toEqual({ name: "Lime", hex: "#00ff00", exact: false });
  });
});

describe("converting", () => {
  it("shows a closest match with its hex, the formats and the component tiles", () => {
    expect(convertHex("#6c63ff")).toEqual({
      hex: "#6c63ff",
      textColor: "#ffffff",
      name: { name: "MediumSlateBlue", hex: "#7b68ee", exact: false },
      nameCaption: "Closest CSS Color Name",
      nameSuffix: "(#7B68EE)",
      formats: { hex: "#6C63FF", rgb: "rgb(108, 99, 255)", hsl: "hsl(243, 100%, 69%)" },
      components: [
        { label: "Red", value: "108" },
        { label: "Green", value: "99" },
        { label: "Blue", value: "255" },
        { label: "Hue", value: "243°" },
        { label: "Saturation", value: "100%" },
        { label: "Lightness", value: "69%" },
      ],
    });
  });

  it("marks an exact name without a hex after it", () => {
    const cyan = convertHex("#00ffff");
    expect([cyan.nameCaption, cyan.name.name, cyan.nameSuffix]).toEqual(["CSS Color Name", "Cyan", undefined]);
    expect(convertHex("#ff00ff").nameCaption).toBe("Closest CSS Color Name");
  });

  it.each([
    ["#ffff00", "#000000"],
    ["#0000ff", "#ffffff"],
  ])("writes on %s in %s", (hex, textColor) => {
    expect(convertHex(hex).textColor).toBe(textColor);
  });
});

describe("the typed text", () => {
  it.each(["6C63FF", " #6c63ff ", "#6C63FF", "#6c63ff"])("accepts %j as #6c63ff", (text) => {
    expect(normaliseHex(text)).toBe("#6c63ff");
  });

  it.each(["#6c63f", "#6c63ffaa", "#ggg", "#6c63", "#f0", "#6c63ff0"])("rejects %j", (text) => {
    expect(normaliseHex(text)).toBeUndefined();
  });
});
