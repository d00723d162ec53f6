import { describe, expect, it } from "vitest";
import { categories } from "../../catalogue/categories";
import { findCategory } from "../../catalogue/lookups";
import type { Category } from "../../catalogue/types";
import { categoryIcon, headerButtonsFor, isCategoryActive } from "./navigationRules";

describe("header buttons", () => {
  it.each([
    ["/", { back: false, sidebarToggle: false }],
    ["/text-tools", { back: true, sidebarToggle: false }],
    ["/text-tools/", { back: true, sidebarToggle: false }],
    ["/text-tools/case-converter", { back: true, sidebarToggle: true }],
    ["/text-tools/case-converter/", { back: true, sidebarToggle: true }],
    ["/web-utilities/utm-builder", { back: true, sidebarToggle: false }],
    ["/search", { back: true, sidebarToggle: false }],
    ["/404", { back: true, sidebarToggle: false }],
  ])("%s", (pathname, buttons) => {
    expect(headerButtonsFor(pathname)).toEqual(buttons);
  });
});

describe("active category", () => {
  const textTools = findCategory("text-tools") as Category;

  it.each([
    ["/text-tools", true],
    ["/text-tools/", true],
    ["/text-tools/case-converter", true],
    ["/", false],
    ["/list-tools/sort-lines", false],
    ["/search", false],
  ])("Text Tools on %s: %s", (pathname, active) => {
    expect(isCategoryActive(pathname, textTools)).toBe(active);
  });

  it("marks exactly the tool's own category on every category and tool page", () => {
    for (const category of categories) {
      for (const path of [`/${category.slug}`, ...category.tools.map((tool) => `/${category.slug}/${tool.slug}`)]) {
        const active = categories.filter((candidate) => isCategoryActive(path, candidate));
        expect(active.map((candidate) => candidate.slug), path).toEqual([category.slug]);
      }
    }
  });
});

it("falls back to a wrench for a category without icon", () => {
  const textTools = findCategory("text-tools") as Category;
  expect(categoryIcon(textTools)).toBe(textTools.icon);
  expect(categoryIcon({ ...textTools, icon: "" })).toBe("🔧");
});
