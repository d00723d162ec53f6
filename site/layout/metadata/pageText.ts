import type { Category, Tool } from "../../catalogue/types";
import type { PageKind } from "./pageKind";

export const siteName = "Pocket Bench";

/** The not-found page's heading; its document title starts with it too. */
export const notFoundTitle = "Page Not Found";

export interface PageText {
  readonly title: string;
  readonly description: string;
}

const siteText: PageText = {
  title: "Pocket Bench - 165+ Free Online Tools",
  description:
    "Discover a powerful suite of 165+ free online tools and web utilities. Fast, secure, and running directly in your browser - no downloads needed. Explore our PDF tools, image converters, math calculators, developer utilities, and more.",
};

const categoryDescriptionToolCount = 5;

function categoryText(category: Category): PageText {
  const count = category.tools.length;
  const named = category.tools.slice(0, categoryDescriptionToolCount).map((tool) => tool.name);
  const further = count - named.length;
  return {
    title: `${category.name} Tools - ${count} Free Online Tools | ${siteName}`,
    description: `Free online ${category.name.toLowerCase()} tools: ${named.join(", ")}, and ${further} more. All tools run directly in your browser.`,
  };
}

function listedToolText(category: Category, tool: Tool): PageText {
  return {
    title: `${tool.name} - Free Online ${category.name} Tool | ${siteName}`,
    description: `${tool.description}. Free online ${tool.name.toLowerCase()} tool - no download, runs entirely in your browser. Part of ${category.tools.length} ${category.name.toLowerCase()} tools on ${siteName}.`,
  };
}

/** The document title and description of a page. */
export function pageText(page: PageKind): PageText {
  switch (page.kind) {
    case "home":
    case "search":
      return siteText;
    case "category":
      return categoryText(page.category);
    case "listed-tool":
      return listedToolText(page.category, page.tool);
    case "unlisted-tool":
      return { title: `${siteText.title} | ${siteName}`, description: siteText.description };
    case "contact":
      return {
        title: `Contact Us | ${siteName}`,
        description: "Get in touch with Pocket Bench for any inquiries, suggestions, or support requests.",
      };
    case "about":
      return {
        title: `About | ${siteName}`,
        description: "The version of Pocket Bench and the free libraries and engines it is built on, with their licences.",
      };
    case "open":
      return {
        title: `Open Files | ${siteName}`,
        description: "Choose a tool for the files you opened.",
      };
    case "not-found":
      return {
        title: `${notFoundTitle} | ${siteName}`,
        description:
          "The page you are looking for does not exist. Browse 150+ free online tools or search for what you need.",
      };
  }
}
