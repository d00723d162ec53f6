import { describe, expect, it } from "vitest";
import { categories } from "./categories";
import { categoryColorTokens } from "./colorTokens";
import { findCategory, findCategoryOfTool, findTool } from "./lookups";

const allTools = categories.flatMap((category) => category.tools);
const kebabCase = /^[a-z0-9]+(-[a-z0-9]+)*$/;

function category(slug: string) {
  const found = findCategory(slug);
  if (!found) throw new Error(`no category ${slug}`);
  return found;
}

describe("catalogue", () => {
  it("holds 29 categories with 185 tools, none empty", () => {
    expect(categories).toHaveLength(29);
    expect(allTools).toHaveLength(185);
    expect(categories.filter((entry) => entry.tools.length === 0)).toEqual([]);
  });

  it("has unique category slugs and tool slugs unique across all categories", () => {
    const categorySlugs = categories.map((entry) => entry.slug);
    const toolSlugs = allTools.map((tool) => tool.slug);
    expect(new Set(categorySlugs).size).toBe(categorySlugs.length);
    expect(new Set(toolSlugs).size).toBe(toolSlugs.length);
  });

  it("uses lower-case kebab-case slugs", () => {
    const slugs = [...categories.map((entry) => entry.slug), ...allTools.map((tool) => tool.slug)];
    expect(slugs.filter((slug) => !kebabCase.test(slug))).toEqual([]);
  });

  it("colours every category with a defined token", () => {
    const tokens = Object.keys(categoryColorTokens);
    for (const entry of categories) {
      expect(tokens).toContain(entry.color.slice("var(".length, -1));
    }
  });

  it("keeps the display order", () => {
    expect(categories.map((entry) => entry.slug).slice(0, 3)).toEqual(["pdf-editors", "pdf-converters", "pdf-utilities"]);
    expect(categories.at(-1)?.slug).toBe("finance");
    expect(category("text-tools").tools.map((tool) => tool.slug).slice(0, 3)).toEqual([
      "find-and-replace",
      "case-converter",
      "lorem-ipsum-generator",
    ]);
  });

  it.each([
    // emoji with a variation selector, a keycap sequence, a non-emoji icon and arrows in text
    ["pdf-editors", "split-pdf", "icon", "\u2702\uFE0F"],
    ["numbers", "hex-converter", "icon", "#\uFE0F\u20E3"],
    ["calculators", "percentage-calculator", "icon", "\u066A"],
    ["text-generators", "italic-text-generator", "icon", "\u{1D43C}"],
    ["date-and-time", "unix-timestamp-to-date-and-time", "name", "Unix → Date"],
    ["math-tools", "roman-numeral-converter", "description", "Decimal ↔ Roman numeral"],
    ["randomness", "random-decision-maker", "description", "Let fate decide! Get a random yes, no, or maybe answer to your question"],
  ] as const)("copies %s/%s %s exactly", (categorySlug, toolSlug, field, expected) => {
    expect(findTool(category(categorySlug), toolSlug)?.[field]).toBe(expected);
  });
});

describe("catalogue lookups", () => {
  it("finds a category by slug, and nothing for an unknown slug", () => {
    expect(findCategory("text-tools")?.name).toBe("Text Tools");
    expect(findCategory("web-utilities")).toBeUndefined();
    expect(findCategory("")).toBeUndefined();
  });

  it("finds the category listing a tool, and none for a tool outside the catalogue", () => {
    expect(findCategoryOfTool("case-converter")?.slug).toBe("text-tools");
    expect(findCategoryOfTool("crypto-profit-calculator")?.slug).toBe("finance");
    expect(findCategoryOfTool("privacy-policy-generator")).toBeUndefined();
  });

  it("finds a tool only within its own category", () => {
    expect(findTool(category("text-tools"), "case-converter")?.name).toBe("Case Converter");
    expect(findTool(category("text-tools"), "merge-pdf")).toBeUndefined();
  });

  it("handles the single-tool category Color Modifiers", () => {
    const colorModifiers = category("color-modifiers");
    expect(colorModifiers.name).toBe("Color Modifiers");
    expect(colorModifiers.tools.map((tool) => tool.slug)).toEqual(["invert-color"]);
    expect(findCategoryOfTool("invert-color")).toBe(colorModifiers);
  });
});
