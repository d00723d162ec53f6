import { categories } from "../../catalogue/categories";
import { categoryPath, toolPath } from "../../catalogue/paths";
import type { Category, Tool } from "../../catalogue/types";
import { siteSettings } from "../../siteSettings";
import { absoluteUrl } from "./absoluteUrl";
import type { PageKind } from "./pageKind";
import { siteName, type PageText } from "./pageText";

/** One schema.org object, written into the head as JSON-LD. */
export type StructuredData = Record<string, unknown>;

const context = "https://schema.org";

interface NamedLink {
  readonly name: string;
  readonly path: string;
}

const homeLink: NamedLink = { name: "Home", path: "/" };

function categoryLink(category: Category): NamedLink {
  return { name: category.name, path: categoryPath(category) };
}

function listItems(links: readonly NamedLink[], itemType = "ListItem"): StructuredData[] {
  return links.map((link, index) => ({
    "@type": itemType,
    position: index + 1,
    name: link.name,
    url: absoluteUrl(link.path),
  }));
}

function itemList(name: string, links: readonly NamedLink[]): StructuredData {
  return { "@context": context, "@type": "ItemList", name, numberOfItems: links.length, itemListElement: listItems(links) };
}

function breadcrumbList(links: readonly NamedLink[]): StructuredData {
  return {
    "@context": context,
    "@type": "BreadcrumbList",
    itemListElement: links.map((link, index) => ({
      "@type": "ListItem",
      position: index + 1,
      name: link.name,
      item: absoluteUrl(link.path),
    })),
  };
}

function siteNavigation(): StructuredData {
  return {
    "@context": context,
    "@type": "ItemList",
    name: "Site Navigation",
    itemListElement: listItems([homeLink, ...categories.map(categoryLink)], "SiteNavigationElement"),
  };
}

function homeData(text: PageText): StructuredData[] {
  const siteUrl = absoluteUrl("/");
  return [
    {
      "@context": context,
      "@type": "WebSite",
      name: siteName,
      url: siteUrl,
      description: text.description,
      potentialAction: {
        "@type": "SearchAction",
        target: { "@type": "EntryPoint", urlTemplate: absoluteUrl("/search?q={search_term_string}") },
        "query-input": "required name=search_term_string",
      },
    },
    {
      "@context": context,
      "@type": "Organization",
      name: siteName,
      url: siteUrl,
      logo: absoluteUrl("/icon-512.png"),
      sameAs: [siteSettings.twitterUrl, siteSettings.githubUrl].filter((address) => address !== ""),
    },
    itemList("Tool Categories", categories.map(categoryLink)),
  ];
}

function categoryData(category: Category, text: PageText): StructuredData[] {
  const toolLinks = category.tools.map((tool) => ({ name: tool.name, path: toolPath(category, tool) }));
  return [
    {
      "@context": context,
      "@type": "CollectionPage",
      name: text.title,
      description: text.description,
      url: absoluteUrl(categoryPath(category)),
    },
    breadcrumbList([homeLink, categoryLink(category)]),
    itemList(`${category.name} Tools`, toolLinks),
  ];
}

function question(name: string, answer: string): StructuredData {
  return { "@type": "Question", name, acceptedAnswer: { "@type": "Answer", text: answer } };
}

function toolData(category: Category, tool: Tool): StructuredData[] {
  const path = toolPath(category, tool);
  return [
    {
      "@context": context,
      "@type": "WebApplication",
      name: tool.name,
      description: tool.description,
      url: absoluteUrl(path),
      applicationCategory: "UtilityApplication",
      operatingSystem: "Any",
      offers: { "@type": "Offer", price: "0", priceCurrency: "USD" },
    },
    breadcrumbList([homeLink, categoryLink(category), { name: tool.name, path }]),
    {
      "@context": context,
      "@type": "FAQPage",
      mainEntity: [
        question(`Is ${tool.name} free to use?`, `Yes, ${tool.name} is completely free to use in your browser.`),
        question(
          `How does the ${tool.name} tool work?`,
          `${tool.description} Simply enter your input and get instant results in your browser.`,
        ),
      ],
    },
  ];
}

function dataOfKind(page: PageKind, text: PageText): StructuredData[] {
  switch (page.kind) {
    case "home":
      return homeData(text);
    case "category":
      return categoryData(page.category, text);
    case "listed-tool":
      return toolData(page.category, page.tool);
    default:
      return [];
  }
}

/** The schema.org objects of a page: the site navigation on every page, then those of its kind. */
export function structuredData(page: PageKind, text: PageText): StructuredData[] {
  return [siteNavigation(), ...dataOfKind(page, text)];
}
