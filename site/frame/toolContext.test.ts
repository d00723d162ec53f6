import { describe, expect, it } from "vitest";
import { categories } from "../catalogue/categories";
import { toolPath } from "../catalogue/paths";
import { toolContext } from "./toolContext";

function relatedNames(pathname: string): string[] {
  return toolContext(pathname).relatedTools.map(({ tool }) => tool.name);
}

describe("toolContext", () => {
  it.each([
    {
      pathname: "/text-tools/case-converter",
      category: "Text Tools",
      related: ["Lorem Ipsum Generator", "Markdown to HTML", "HTML to Markdown", "Text Diff"],
      recentEntry: "text-tools/case-converter",
    },
    {
      pathname: "/text-tools/word-to-text",
      category: "Text Tools",
      related: ["Find and Replace", "Case Converter", "Lorem Ipsum Generator", "Markdown to HTML"],
      recentEntry: "text-tools/word-to-text",
    },
    {
      pathname: "/pdf-utilities/pdf-watermark",
      category: "PDF Utilities",
      related: ["Add Page Numbers", "Merge PDF", "JPG to PDF", "Fancy Text Generator"],
      recentEntry: "pdf-utilities/pdf-watermark",
    },
    {
      pathname: "/color-modifiers/invert-color",
      category: "Color Modifiers",
      related: ["Merge PDF", "JPG to PDF", "PDF Watermark", "Fancy Text Generator"],
      recentEntry: "color-modifiers/invert-color",
    },
    {
      pathname: "/calculators/age-calculator",
      category: "Calculators",
      related: ["Calculator", "Percentage Calculator", "Fraction Calculator", "Average Calculator"],
      recentEntry: "calculators/age-calculator",
    },
    {
      pathname: "/web-utilities/utm-builder",
      category: "PDF Editors",
      related: ["Merge PDF", "Split PDF", "Rotate PDF", "Remove PDF Pages"],
      recentEntry: "pdf-editors/utm-builder",
    },
    {
      pathname: "/web-utilities/case-converter/",
      category: "Text Tools",
      related: ["Lorem Ipsum Generator", "Markdown to HTML", "HTML to Markdown", "Text Diff"],
      recentEntry: "text-tools/case-converter",
    },
  ])("resolves $pathname", ({ pathname, category, related, recentEntry }) => {
    const context = toolContext(pathname);
    expect(context.category.name).toBe(category);
    expect(relatedNames(pathname)).toEqual(related);
    expect(context.recentEntry).toBe(recentEntry);
  });

  it("gives each related tool the category that lists it", () => {
    const related = toolContext("/pdf-utilities/pdf-watermark").relatedTools;
    expect(related.map(({ category }) => category.name)).toEqual([
      "PDF Utilities",
      "PDF Editors",
      "PDF Converters",
      "Text Generators",
    ]);
    expect(related.map(({ category, tool }) => toolPath(category, tool))).toEqual([
      "/pdf-utilities/add-page-numbers",
      "/pdf-editors/merge-pdf",
      "/pdf-converters/jpg-to-pdf",
      "/text-generators/fancy-text-generator",
    ]);
  });

  it.each(["/", "/text-tools", "/text-tools/"])("records nothing for %s, which has no tool slug", (pathname) => {
    const context = toolContext(pathname);
    expect(context.toolSlug).toBe("");
    expect(context.recentEntry).toBeUndefined();
  });

  it("offers every listed tool four distinct other tools, its own category's first", () => {
    for (const category of categories) {
      for (const tool of category.tools) {
        const related = toolContext(toolPath(category, tool)).relatedTools;
        const slugs = related.map((relatedTool) => relatedTool.tool.slug);
        expect(slugs).toHaveLength(4);
        expect(new Set(slugs).size).toBe(4);
        expect(slugs).not.toContain(tool.slug);
        const sameCategoryCount = Math.min(4, category.tools.length - 1);
        expect(related.slice(0, sameCategoryCount).every((item) => item.category === category)).toBe(true);
        expect(related.slice(sameCategoryCount).every((item) => item.category !== category)).toBe(true);
      }
    }
  });
});
