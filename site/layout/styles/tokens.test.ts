import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { categoryColorTokens } from "../../catalogue/colorTokens";

const styleSheet = readFileSync(new URL("./tokens.css", import.meta.url), "utf8");

function declarations(selector: string): Map<string, string> {
  const start = styleSheet.indexOf(`${selector} {`);
  const block = styleSheet.slice(start, styleSheet.indexOf("}", start));
  return new Map([...block.matchAll(/(--[a-z0-9-]+):\s*([^;]+);/g)].map((match) => [match[1]!, match[2]!]));
}

describe("theme and category tokens", () => {
  const dark = declarations(":root");
  const light = declarations(':root[data-theme="light"]');

  it("declares every category colour the catalogue refers to, with its value", () => {
    for (const [token, value] of Object.entries(categoryColorTokens)) {
      expect(dark.get(token), token).toBe(value);
    }
  });

  it("gives the light theme a value for every colour token of the dark base", () => {
    const themeColours = [...dark.keys()].filter((token) => /^--(bg|border|accent|text)-|^--(success|warning|error)$/.test(token));
    expect(themeColours).toHaveLength(19);
    expect(themeColours.filter((token) => !light.has(token))).toEqual([]);
  });
});
