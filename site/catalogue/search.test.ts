import { describe, expect, it } from "vitest";
import { rankSearchEntries, searchTools, trendingTools } from "./search";
import { buildSearchIndex, normaliseForSearch, searchIndex } from "./searchIndex";
import { parseSearchQuery, scoreSearchEntry } from "./searchScore";
import type { Category, Tool } from "./types";

function fixtureCategory(name: string, slug: string, tools: Array<Omit<Tool, "icon">>): Category {
  return { name, slug, icon: "•", color: "var(--cat-text)", tools: tools.map((tool) => ({ ...tool, icon: "•" })) };
}

const planetIndex = buildSearchIndex([
  fixtureCategory("Space", "space", [
    { name: "Planet Tracker", slug: "planet-tracker-pro", description: "Track orbits around the sun" },
  ]),
]);

const tieIndex = buildSearchIndex([
  fixtureCategory("Zeta", "zeta", [
    { name: "Beta Widget", slug: "beta-widget", description: "" },
    { name: "Same Name", slug: "same-name-z", description: "" },
  ]),
  fixtureCategory("Alpha", "alpha", [
    { name: "alpha Widget", slug: "alpha-widget", description: "" },
    { name: "Widget", slug: "widget", description: "" },
    { name: "Same Name", slug: "same-name-a", description: "" },
  ]),
]);

function catalogueEntry(slug: string) {
  const entry = searchIndex.find((candidate) => candidate.slug === slug);
  if (!entry) throw new Error(`no tool ${slug}`);
  return entry;
}

const names = (entries: readonly { name: string }[]) => entries.map((entry) => entry.name);
const slugs = (entries: readonly { slug: string }[]) => entries.map((entry) => entry.slug);

describe("normaliseForSearch", () => {
  it.each([
    ["  JSON Formatter & Validator ", "json formatter validator"],
    ["/pdf-editors/merge-pdf", "pdf editors merge pdf"],
    ["Base64 -- Encode", "base64 encode"],
    ["Crème Brûlée", "cr me br l e"],
    ["!!! ...", ""],
  ])("%j -> %j", (text, normalised) => {
    expect(normaliseForSearch(text)).toBe(normalised);
  });
});

describe("buildSearchIndex", () => {
  it("derives route, search text and distinct search terms from tool and category", () => {
    expect(planetIndex).toEqual([
      {
        name: "Planet Tracker",
        slug: "planet-tracker-pro",
        description: "Track orbits around the sun",
        categoryName: "Space",
        categorySlug: "space",
        route: "/space/planet-tracker-pro",
        searchText:
          "planet tracker track orbits around the sun space planet tracker pro space planet tracker pro",
        searchTerms: ["planet", "tracker", "track", "orbits", "around", "the", "sun", "space"],
      },
    ]);
  });

  it("indexes every catalogue tool once, in catalogue order", () => {
    expect(searchIndex).toHaveLength(185);
    expect(searchIndex[0]?.route).toBe("/pdf-editors/merge-pdf");
    expect(new Set(searchIndex.map((entry) => entry.route)).size).toBe(185);
  });
});

describe("token matching", () => {
  it.each([
    ["orb", true, "a substring of any length matches"],
    ["pro", true, "slug words are searched as substrings"],
    ["sum", false, "three characters: no tolerance"],
    ["sunn", true, "four characters: one edit"],
    ["plnet", true, "five characters: one edit"],
    ["obrts", false, "five characters: two edits"],
    ["plnaet", true, "six characters: two edits"],
    ["plnaets", false, "seven characters: three edits"],
    ["prro", false, "tolerance applies to search terms, not slug words"],
    ["planet qqq", false, "every token must match"],
  ])("%j matches: %s (%s)", (query, matches) => {
    expect(rankSearchEntries(planetIndex, query)).toHaveLength(matches ? 1 : 0);
  });
});

describe("scoreSearchEntry", () => {
  it.each([
    ["json", "json-formatter", 185],
    ["json", "json-to-csv", 185],
    ["json", "csv-to-json", 155],
    ["json", "jwt-decoder", 8],
    ["pasword", "password-generator", 8],
    ["resize image", "resize-image", 265],
    ["resize image", "bulk-image-resize", 40],
    ["resize image", "image-compressor", 28],
    ["randomness", "random-color-picker", 50],
    ["pdf cat", "merge-pdf", 0],
  ])("%j scores %s at %i", (query, slug, score) => {
    expect(scoreSearchEntry(catalogueEntry(slug), parseSearchQuery(query))).toBe(score);
  });
});

describe("searchTools", () => {
  it("ranks by score, breaking ties by name", () => {
    expect(names(searchTools("json"))).toEqual([
      "JSON Formatter & Validator",
      "JSON to CSV",
      "CSV to JSON",
      "JWT Decoder",
    ]);
    expect(names(searchTools("resize image"))).toEqual(["Resize Image", "Bulk Image Resize", "Image Compressor"]);
  });

  it("finds a misspelt tool through the typo tolerance", () => {
    expect(names(searchTools("pasword"))).toEqual(["Password Generator"]);
  });

  it.each(["qqq", "pdf cat", "", "   ", "&&& !!"])("finds nothing for %j", (query) => {
    expect(searchTools(query)).toEqual([]);
  });

  it("normalises the query before matching", () => {
    expect(searchTools("  JSON!! ")).toEqual(searchTools("json"));
    expect(searchTools("RESIZE-image")).toEqual(searchTools("resize image"));
  });

  it("orders equal scores by name case-insensitively, then keeps catalogue order for equal names", () => {
    expect(slugs(rankSearchEntries(tieIndex, "widget"))).toEqual(["widget", "alpha-widget", "beta-widget"]);
    expect(slugs(rankSearchEntries(tieIndex, "same name"))).toEqual(["same-name-z", "same-name-a"]);
  });

  it.each([
    [2, ["JSON Formatter & Validator", "JSON to CSV"]],
    [10, ["JSON Formatter & Validator", "JSON to CSV", "CSV to JSON", "JWT Decoder"]],
    [0, []],
    [-1, []],
  ])("keeps at most the first %i results", (limit, expected) => {
    expect(names(searchTools("json", limit))).toEqual(expected);
  });
});

describe("trendingTools", () => {
  it("lists the popular tools that exist, in catalogue order", () => {
    expect(names(trendingTools)).toEqual([
      "Merge PDF",
      "Calculator",
      "Image Compressor",
      "Password Generator",
      "JSON Formatter & Validator",
    ]);
  });
});
