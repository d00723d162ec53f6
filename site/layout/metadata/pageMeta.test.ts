import type { MetaDescriptor } from "react-router";
import { describe, expect, it } from "vitest";
import { siteSettings } from "../../siteSettings";
import { pageMeta } from "./pageMeta";

const base = siteSettings.baseUrl;

function field(tag: MetaDescriptor, key: string): unknown {
  return (tag as Record<string, unknown>)[key];
}

function content(meta: MetaDescriptor[], key: "name" | "property", value: string): unknown[] {
  return meta.filter((tag) => field(tag, key) === value).map((tag) => field(tag, "content"));
}

function canonical(meta: MetaDescriptor[]): unknown[] {
  return meta.filter((tag) => field(tag, "tagName") === "link" && field(tag, "rel") === "canonical").map((tag) => field(tag, "href"));
}

/** The JSON-LD objects as a page would serialise and a reader would parse them. */
function jsonLd(path: string): Record<string, any>[] {
  return pageMeta(path)
    .filter((tag) => "script:ld+json" in tag)
    .map((tag) => JSON.parse(JSON.stringify(field(tag, "script:ld+json"))));
}

function types(path: string): string[] {
  return jsonLd(path).map((data) => data["@type"]);
}

describe("head content", () => {
  it.each(["/", "/pdf-editors", "/pdf-editors/merge-pdf", "/web-utilities/utm-builder", "/contact"])(
    "%s carries the site's head content with its own title and address",
    (path) => {
      const meta = pageMeta(path);
      const titles = meta.map((tag) => field(tag, "title")).filter((title) => title !== undefined);
      expect(titles).toHaveLength(1);
      const title = titles[0];
      const [description] = content(meta, "name", "description");
      expect(typeof title).toBe("string");
      expect(typeof description).toBe("string");
      for (const name of ["application-name", "author", "creator", "publisher"]) {
        expect(content(meta, "name", name)).toEqual(["Pocket Bench"]);
      }
      expect(content(meta, "name", "referrer")).toEqual(["origin-when-cross-origin"]);
      expect(content(meta, "name", "robots")).toEqual(["index, follow"]);
      expect(content(meta, "name", "format-detection")).toEqual(["telephone=no, address=no, email=no"]);
      expect(content(meta, "name", "category")).toEqual(["technology"]);
      expect(content(meta, "name", "keywords")[0]).toMatch(/^free online tools,calculator,.*,free web tools$/);
      expect(meta).toContainEqual({ name: "theme-color", media: "(prefers-color-scheme: dark)", content: "#07091a" });
      expect(meta).toContainEqual({ name: "theme-color", media: "(prefers-color-scheme: light)", content: "#4f46e5" });
      expect(canonical(meta)).toEqual([base + path]);
      expect(content(meta, "property", "og:url")).toEqual([base + path]);
      expect(content(meta, "property", "og:title")).toEqual([title]);
      expect(content(meta, "property", "og:description")).toEqual([description]);
      expect(content(meta, "property", "og:site_name")).toEqual(["Pocket Bench"]);
      expect(content(meta, "property", "og:locale")).toEqual(["en_US"]);
      expect(content(meta, "property", "og:type")).toEqual(["website"]);
      expect(content(meta, "property", "og:image")).toEqual([`${base}/og-image.png`]);
      expect(content(meta, "name", "twitter:card")).toEqual(["summary_large_image"]);
      expect(content(meta, "name", "twitter:title")).toEqual([title]);
      expect(content(meta, "name", "twitter:description")).toEqual([description]);
      expect(content(meta, "name", "twitter:image")).toEqual([`${base}/og-image.png`]);
    },
  );

  it("keeps the not-found page out of search indexes and names no canonical address", () => {
    const meta = pageMeta("/no-such-page");
    expect(content(meta, "name", "robots")).toEqual(["noindex"]);
    expect(canonical(meta)).toEqual([]);
  });

  it("addresses a path with a trailing slash without it", () => {
    expect(canonical(pageMeta("/text-tools/"))).toEqual([`${base}/text-tools`]);
  });
});

describe("structured data", () => {
  it("lists Home and every category as site navigation on every page", () => {
    for (const path of ["/", "/search", "/contact", "/text-tools", "/text-tools/case-converter", "/nowhere"]) {
      const [navigation] = jsonLd(path);
      expect(navigation?.["@context"]).toBe("https://schema.org");
      const elements = navigation?.itemListElement as Record<string, unknown>[];
      expect(elements).toHaveLength(30);
      expect(elements.every((element) => element["@type"] === "SiteNavigationElement")).toBe(true);
      expect(elements[0]).toMatchObject({ position: 1, name: "Home", url: `${base}/` });
      expect(elements[29]).toMatchObject({ position: 30, name: "Finance", url: `${base}/finance` });
    }
  });

  it("adds nothing else on the search, contact, unlisted tool and not-found pages", () => {
    for (const path of ["/search", "/contact", "/web-utilities/utm-builder", "/404"]) {
      expect(types(path)).toEqual(["ItemList"]);
    }
  });

  it("describes the web site, its search, the organisation and the categories on the home page", () => {
    const [, website, organisation, categoryList] = jsonLd("/");
    expect(types("/")).toEqual(["ItemList", "WebSite", "Organization", "ItemList"]);
    expect(website?.potentialAction).toMatchObject({
      "@type": "SearchAction",
      target: { urlTemplate: `${base}/search?q={search_term_string}` },
      "query-input": "required name=search_term_string",
    });
    expect(organisation).toMatchObject({ name: "Pocket Bench", logo: `${base}/icon-512.png` });
    expect(organisation?.sameAs).toEqual([siteSettings.twitterUrl, siteSettings.githubUrl]);
    expect(categoryList?.name).toBe("Tool Categories");
    expect(categoryList?.itemListElement).toHaveLength(29);
    expect(categoryList?.itemListElement[7]).toMatchObject({ position: 8, name: "Color Modifiers", url: `${base}/color-modifiers` });
  });

  it("describes a category page, its breadcrumb and its tools", () => {
    const [, collection, breadcrumb, toolList] = jsonLd("/color-modifiers");
    expect(types("/color-modifiers")).toEqual(["ItemList", "CollectionPage", "BreadcrumbList", "ItemList"]);
    expect(collection?.url).toBe(`${base}/color-modifiers`);
    expect(breadcrumb?.itemListElement.map((item: { name: string; item: string }) => [item.name, item.item])).toEqual([
      ["Home", `${base}/`],
      ["Color Modifiers", `${base}/color-modifiers`],
    ]);
    expect(toolList?.itemListElement).toEqual([
      { "@type": "ListItem", position: 1, name: "Invert Color", url: `${base}/color-modifiers/invert-color` },
    ]);
  });

  it("describes a tool page as a free web application with its breadcrumb and two questions", () => {
    const [, application, breadcrumb, questions] = jsonLd("/pdf-editors/merge-pdf");
    expect(types("/pdf-editors/merge-pdf")).toEqual(["ItemList", "WebApplication", "BreadcrumbList", "FAQPage"]);
    expect(application).toMatchObject({
      name: "Merge PDF",
      url: `${base}/pdf-editors/merge-pdf`,
      applicationCategory: "UtilityApplication",
      operatingSystem: "Any",
      offers: { "@type": "Offer", price: "0", priceCurrency: "USD" },
    });
    expect(breadcrumb?.itemListElement.map((item: { name: string }) => item.name)).toEqual([
      "Home",
      "PDF Editors",
      "Merge PDF",
    ]);
    expect(questions?.mainEntity).toEqual([
      {
        "@type": "Question",
        name: "Is Merge PDF free to use?",
        acceptedAnswer: { "@type": "Answer", text: "Yes, Merge PDF is completely free to use in your browser." },
      },
      {
        "@type": "Question",
        name: "How does the Merge PDF tool work?",
        acceptedAnswer: {
          "@type": "Answer",
          text: "Combine PDFs in the order you want with the easiest PDF merger available. Simply enter your input and get instant results in your browser.",
        },
      },
    ]);
  });
});
