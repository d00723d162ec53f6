import { describe, expect, it } from "vitest";
import type { Category } from "../catalogue/types";
import { gatherToolRoutes } from "./gatherToolRoutes";

const fixtureCategories: Category[] = [
  {
    name: "Text Tools",
    slug: "text-tools",
    icon: "📝",
    color: "var(--cat-text)",
    tools: [
      { name: "Find and Replace", slug: "find-and-replace", description: "Search and replace text", icon: "🔍" },
      { name: "Case Converter", slug: "case-converter", description: "Convert text case", icon: "🔠" },
    ],
  },
];
const unlisted = [{ route: "/web-utilities/utm-builder", title: "UTM Builder" }];
const page = async () => ({ default: () => null });

describe("gatherToolRoutes", () => {
  it("makes a declaration per catalogue tool, then per unlisted page", () => {
    expect(gatherToolRoutes(fixtureCategories, unlisted, [])).toEqual([
      { route: "/text-tools/find-and-replace", title: "Find and Replace", description: "Search and replace text" },
      { route: "/text-tools/case-converter", title: "Case Converter", description: "Convert text case" },
      { route: "/web-utilities/utm-builder", title: "UTM Builder" },
    ]);
  });

  it("puts a built tool's declaration in place of the generated one", () => {
    const built = { route: "/text-tools/find-and-replace", title: "Find & Replace", description: "Own text", page };
    const routes = gatherToolRoutes(fixtureCategories, unlisted, [built]);
    expect(routes.map((route) => route.route)).toEqual([
      "/text-tools/find-and-replace",
      "/text-tools/case-converter",
      "/web-utilities/utm-builder",
    ]);
    expect(routes[0]).toBe(built);
  });

  it("rejects a built tool whose route is unknown, and a route listed twice", () => {
    expect(() => gatherToolRoutes(fixtureCategories, unlisted, [{ route: "/text-tools/typo", title: "Typo", page }])).toThrow(
      "/text-tools/typo",
    );
    expect(() =>
      gatherToolRoutes(fixtureCategories, [{ route: "/text-tools/case-converter", title: "Again" }], []),
    ).toThrow("listed twice: /text-tools/case-converter");
  });
});
