import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { classifyPage } from "../layout/metadata/pageKind";
import { pageText } from "../layout/metadata/pageText";
import { currentEngine, openBrowser, type Browser } from "./harness/engines";
import { openPage } from "./harness/pages";

interface PrerenderedHead {
  title: string;
  description: string | null;
  robots: string | null;
  structuredDataTypes: string[];
}

// Reads the head of a route's pre-rendered document as the content server sends it.
const readPrerenderedHead = `
  const [route, done] = arguments;
  fetch(route)
    .then((response) => response.text())
    .then((html) => {
      const head = new DOMParser().parseFromString(html, 'text/html');
      const meta = (name) => head.querySelector('meta[name="' + name + '"]')?.getAttribute('content') ?? null;
      const structuredDataTypes = [...head.querySelectorAll('script[type="application/ld+json"]')].map((script) => {
        try {
          return JSON.parse(script.textContent)['@type'];
        } catch {
          return 'unparsable';
        }
      });
      done({ title: head.title, description: meta('description'), robots: meta('robots'), structuredDataTypes });
    })
    .catch((error) => done({ title: 'fetch failed: ' + error, description: null, robots: null, structuredDataTypes: [] }));
`;

const pagesOfEachKind: [route: string, structuredDataTypes: string[]][] = [
  ["/", ["ItemList", "WebSite", "Organization", "ItemList"]],
  ["/search", ["ItemList"]],
  ["/color-modifiers", ["ItemList", "CollectionPage", "BreadcrumbList", "ItemList"]],
  ["/pdf-editors/merge-pdf", ["ItemList", "WebApplication", "BreadcrumbList", "FAQPage"]],
  ["/web-utilities/utm-builder", ["ItemList"]],
  ["/contact", ["ItemList"]],
  ["/404", ["ItemList"]],
];

describe(`page metadata (${currentEngine()})`, () => {
  let browser: Browser;
  beforeAll(async () => {
    browser = await openBrowser();
    await openPage(browser, "/");
  });
  afterAll(async () => {
    await browser?.close();
  });

  it.each(pagesOfEachKind)("pre-renders the head of %s", async (route, structuredDataTypes) => {
    const head = await browser.session.executeAsync<PrerenderedHead>(readPrerenderedHead, route);
    const expected = pageText(classifyPage(route));
    expect(head).toEqual({
      title: expected.title,
      description: expected.description,
      robots: route === "/404" ? "noindex" : "index, follow",
      structuredDataTypes,
    });
  });

  it("updates the title on client-side navigation", async () => {
    await openPage(browser, "/");
    await browser.session.execute("window.__sameDocument = true");
    await browser.session.click(await browser.session.find('a[href="/text-tools"]'));
    const expected = pageText(classifyPage("/text-tools")).title;
    await browser.session.waitFor(`return document.title === ${JSON.stringify(expected)}`, { what: "the category title" });
    expect(await browser.session.execute("return window.__sameDocument === true")).toBe(true);
    expect(await browser.takePageErrors()).toEqual([]);
  });

  it("loads no analytics tag by default", async () => {
    await openPage(browser, "/text-tools/case-converter");
    const foreignScripts = await browser.session.execute<string[]>(
      `const own = location.protocol + '//' + location.host + '/';
     return [...document.scripts].map((script) => script.src).filter((src) => src && !src.startsWith(own));`,
    );
    expect(foreignScripts).toEqual([]);
    expect(await browser.session.execute("return 'dataLayer' in window")).toBe(false);
  });
});
