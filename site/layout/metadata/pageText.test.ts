import { describe, expect, it } from "vitest";
import { classifyPage } from "./pageKind";
import { pageText } from "./pageText";

const siteDescription =
  "Discover a powerful suite of 165+ free online tools and web utilities. Fast, secure, and running directly in your browser - no downloads needed. Explore our PDF tools, image converters, math calculators, developer utilities, and more.";
const notFoundDescription =
  "The page you are looking for does not exist. Browse 150+ free online tools or search for what you need.";

describe("page titles and descriptions", () => {
  it.each([
    ["/", "home", "Pocket Bench - 165+ Free Online Tools", siteDescription],
    ["/search", "search", "Pocket Bench - 165+ Free Online Tools", siteDescription],
    [
      "/pdf-editors",
      "category",
      "PDF Editors Tools - 8 Free Online Tools | Pocket Bench",
      "Free online pdf editors tools: Merge PDF, Split PDF, Rotate PDF, Remove PDF Pages, Reorder PDF Pages, and 3 more. All tools run directly in your browser.",
    ],
    [
      "/color-modifiers",
      "category",
      "Color Modifiers Tools - 1 Free Online Tools | Pocket Bench",
      "Free online color modifiers tools: Invert Color, and 0 more. All tools run directly in your browser.",
    ],
    [
      "/list-tools/",
      "category",
      "List Tools Tools - 4 Free Online Tools | Pocket Bench",
      "Free online list tools tools: List Randomizer, Sort List, Remove Line Breaks, Remove Duplicates, and 0 more. All tools run directly in your browser.",
    ],
    [
      "/text-tools/case-converter",
      "listed-tool",
      "Case Converter - Free Online Text Tools Tool | Pocket Bench",
      "Convert text case. Free online case converter tool - no download, runs entirely in your browser. Part of 13 text tools tools on Pocket Bench.",
    ],
    [
      "/pdf-editors/merge-pdf",
      "listed-tool",
      "Merge PDF - Free Online PDF Editors Tool | Pocket Bench",
      "Combine PDFs in the order you want with the easiest PDF merger available.. Free online merge pdf tool - no download, runs entirely in your browser. Part of 8 pdf editors tools on Pocket Bench.",
    ],
    ["/web-utilities/utm-builder", "unlisted-tool", "Pocket Bench - 165+ Free Online Tools | Pocket Bench", siteDescription],
    ["/calculators/age-calculator", "unlisted-tool", "Pocket Bench - 165+ Free Online Tools | Pocket Bench", siteDescription],
    [
      "/contact",
      "contact",
      "Contact Us | Pocket Bench",
      "Get in touch with Pocket Bench for any inquiries, suggestions, or support requests.",
    ],
    [
      "/about",
      "about",
      "About | Pocket Bench",
      "The version of Pocket Bench and the free libraries and engines it is built on, with their licences.",
    ],
    ["/open", "open", "Open Files | Pocket Bench", "Choose a tool for the files you opened."],
    ["/404", "not-found", "Page Not Found | Pocket Bench", notFoundDescription],
    ["/web-utilities", "not-found", "Page Not Found | Pocket Bench", notFoundDescription],
    ["/text-tools/no-such-tool", "not-found", "Page Not Found | Pocket Bench", notFoundDescription],
    // A listed tool's slug under another category's path is no page.
    ["/text-tools/merge-pdf", "not-found", "Page Not Found | Pocket Bench", notFoundDescription],
    ["/text-tools/case-converter/more", "not-found", "Page Not Found | Pocket Bench", notFoundDescription],
  ])("%s is a %s page", (path, kind, title, description) => {
    const page = classifyPage(path);
    expect(page.kind).toBe(kind);
    expect(pageText(page)).toEqual({ title, description });
  });
});
