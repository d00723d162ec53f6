import { describe, expect, it } from "vitest";
import { leadingIntegerInRange } from "../kits/numbers";
import {
  ANALOGOUS_COUNT,
  analogousScheme,
  complementaryScheme,
  invertScheme,
  splitComplementaryScheme,
  triadScheme,
} from "./schemes";

describe("schemes from #6c63ff", () => {
  it("finds the complement and shows its details only", () => {
    expect(complementaryScheme("#6c63ff")).toEqual({
      swatches: [
        { hex: "#6c63ff", label: "Original" },
        { hex: "#f6ff63", label: "Complementary" },
      ],
      details: ["#f6ff63"],
    });
  });

  it("splits the complement at ±30° and details all three", () => {
    expect(splitComplementaryScheme("#6c63ff")).toEqual({
      swatches: [
        { hex: "#6c63ff", label: "Base" },
        { hex: "#ffba63", label: "+150°" },
        { hex: "#a8ff63", label: "+210°" },
      ],
      details: ["#6c63ff", "#ffba63", "#a8ff63"],
    });
  });

  it("makes a triad 120° apart", () => {
    expect(triadScheme("#6c63ff")).toEqual({
      swatches: [
        { hex: "#6c63ff", label: "Base" },
        { hex: "#ff6c63", label: "+120°" },
        { hex: "#63ff6c", label: "+240°" },
      ],
      details: ["#6c63ff", "#ff6c63", "#63ff6c"],
    });
  });

  it("inverts each channel", () => {
    expect(invertScheme("#6c63ff")).toEqual({
      swatches: [
        { hex: "#6c63ff", label: "Original" },
        { hex: "#939c00", label: "Inverted" },
      ],
      details: ["#939c00"],
    });
  });

  it("keeps the base exactly as typed", () => {
    expect(triadScheme("#F0A").swatches.map((swatch) => swatch.hex)).toEqual(["#F0A", "#aaff00", "#00aaff"]);
    expect(complementaryScheme("#6C63FF").swatches[0]).toEqual({ hex: "#6C63FF", label: "Original" });
  });

  it("leaves a grey as it is in every scheme", () => {
    const grey = "#777777";
    const results = [complementaryScheme, splitComplementaryScheme, triadScheme].map((scheme) => scheme(grey));
    for (const result of results) expect(new Set(result.swatches.map((swatch) => swatch.hex))).toEqual(new Set([grey]));
    expect(analogousScheme(grey, 7, 45).details).toEqual(Array(7).fill(grey));
  });
});

describe("analogous colours", () => {
  const fiveAt30 = ["#63f6ff", "#63a8ff", "#6c63ff", "#ba63ff", "#ff63f6"];

  it.each<[number, number, string[]]>([
    [5, 30, fiveAt30],
    [4, 30, fiveAt30.slice(0, 4)],
    [2, 30, ["#63a8ff", "#6c63ff"]],
    // −60° and +60° are the outer colours of five at 30°.
    [3, 60, ["#63f6ff", "#6c63ff", "#ff63f6"]],
  ])("%d colours at %d°", (count, angle, colours) => {
    const scheme = analogousScheme("#6c63ff", count, angle);
    expect(scheme.details).toEqual(colours);
    expect(scheme.swatches).toEqual(colours.map((hex) => ({ hex })));
  });

  it("runs from −6a to +5a for 12 colours", () => {
    const colours = analogousScheme("#6c63ff", 12, 30).details;
    expect(colours).toHaveLength(12);
    // −180°, −150° (= +210°), −120° (= +240°), then the five at 30°, then +120° and +150°.
    expect([...colours.slice(0, 3), ...colours.slice(4, 9), ...colours.slice(10)]).toEqual([
      "#f6ff63",
      "#a8ff63",
      "#63ff6c",
      ...fiveAt30,
      "#ff6c63",
      "#ffba63",
    ]);
  });

  it.each([
    ["5", 5],
    ["1", 2],
    ["0", 5],
    ["", 5],
    ["abc", 5],
    ["4.9", 4],
    ["13", 12],
    ["-3", 2],
  ])("reads the typed number %j as %d", (text, count) => {
    expect(leadingIntegerInRange(text, ANALOGOUS_COUNT)).toBe(count);
  });
});
