import { describe, expect, it } from "vitest";
import { categories } from "../../catalogue/categories";
import type { Category } from "../../catalogue/types";
import { buildHomeGroups, homeGroups } from "./homeGroups";
import { recentToolCards } from "./recentToolCards";

describe("home page groups", () => {
  it("show 172 of the catalogue's tools, none of the Text Generators", () => {
    const shown = homeGroups.flatMap((group) => group.tools);
    expect(shown).toHaveLength(172);
    expect(new Set(shown.map(({ tool }) => tool.slug)).size).toBe(172);
    expect(shown.some(({ category }) => category.name === "Text Generators")).toBe(false);
    const groupedCategories = new Set(shown.map(({ category }) => category.name));
    expect(categories.filter((category) => !groupedCategories.has(category.name)).map((category) => category.name)).toEqual([
      "Text Generators",
    ]);
  });

  it("take titles, anchors and the first category's colour in table order", () => {
    expect(homeGroups.map((group) => group.anchor)).toEqual([
      "pdf-tools",
      "image-tools",
      "color-tools",
      "math-&-calculators",
      "text-&-list-tools",
      "developer-tools",
      "date-&-time",
      "randomness-&-generators",
      "media-tools",
      "finance-calculators",
      "file-utilities",
    ]);
    const math = homeGroups[3];
    expect(math?.color).toBe("var(--cat-math)");
    expect(math?.tools[0]?.category.name).toBe("Calculators");
    expect(math?.tools.at(-1)?.category.name).toBe("Numbers");
  });

  const fixture: Category[] = [
    { name: "B", slug: "b", icon: "b", color: "var(--cat-text)", tools: [{ name: "B1", slug: "b1", description: "", icon: "" }] },
    { name: "A", slug: "a", icon: "a", color: "var(--cat-pdf)", tools: [{ name: "A1", slug: "a1", description: "", icon: "" }] },
  ];

  it("list a group's categories in catalogue order, whatever order the table names them in", () => {
    const [group] = buildHomeGroups([{ icon: "x", title: "Both Kinds", categoryNames: ["A", "B"], subtitle: "" }], fixture);
    expect(group?.tools.map(({ tool }) => tool.name)).toEqual(["B1", "A1"]);
    expect(group?.color).toBe("var(--cat-text)");
  });

  it("refuse a group naming a category the catalogue lacks", () => {
    expect(() => buildHomeGroups([{ icon: "x", title: "Lost", categoryNames: ["A", "Gone"], subtitle: "" }], fixture)).toThrow(
      /Gone/,
    );
  });
});

describe("recently used tool cards", () => {
  it("keep the list's order and skip entries whose category or tool is missing", () => {
    const cards = recentToolCards([
      "pdf-editors/merge-pdf",
      "web-utilities/utm-builder",
      "text-tools/no-such-tool",
      "pdf-editors/case-converter",
      "text-tools/case-converter",
      "",
    ]);
    expect(cards.map(({ category, tool }) => `${category.slug}/${tool.slug}`)).toEqual([
      "pdf-editors/merge-pdf",
      "text-tools/case-converter",
    ]);
  });
});
