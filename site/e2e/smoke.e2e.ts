import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { classifyPage } from "../layout/metadata/pageKind";
import { pageText } from "../layout/metadata/pageText";
import { pageRoutes, toolRoutes } from "../routeRegistry";
import { currentEngine, openBrowser, type Browser } from "./harness/engines";
import { openPage } from "./harness/pages";

describe(`site smoke (${currentEngine()})`, () => {
  let browser: Browser;
  beforeAll(async () => {
    browser = await openBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });

  it("serves the home page from the store with its scripts running", async () => {
    const page = await openPage(browser, "/");
    expect(page.url).toBe(browser.url("/"));
    expect(page.heading).not.toBe("");
    const categoryLinks = await browser.session.execute<number>(
      "return document.querySelectorAll('a[href=\"/text-tools\"]').length",
    );
    expect(categoryLinks).toBeGreaterThan(0);
    expect(await browser.takePageErrors()).toEqual([]);
  });

  it("renders every route of the registry, extension-less, with its content and no page error or missing file", async () => {
    const toolTitles = new Map(toolRoutes.map((tool) => [tool.route, tool.title]));
    const failures: string[] = [];
    for (const route of pageRoutes) {
      const page = await openPage(browser, route.path);
      if (page.title !== pageText(classifyPage(route.path)).title) failures.push(`${route.path}: title "${page.title}"`);
      if (page.notFound) failures.push(`${route.path}: shows the not-found page`);
      const toolTitle = toolTitles.get(route.path);
      if (toolTitle !== undefined) {
        const framed = await browser.session.execute<boolean>(
          "return document.querySelector('nav[aria-label=\"Breadcrumb\"]') !== null && document.querySelector('.tool-workspace') !== null",
        );
        if (page.heading !== toolTitle || !framed) failures.push(`${route.path}: no tool frame titled "${toolTitle}"`);
      }
      const brokenImages = await browser.session.execute<string[]>(
        "return [...document.images].filter((image) => image.complete && image.naturalWidth === 0).map((image) => image.src)",
      );
      if (brokenImages.length) failures.push(`${route.path}: images that did not load: ${brokenImages.join(", ")}`);
      const errors = await browser.takePageErrors();
      if (errors.length) failures.push(`${route.path}: ${errors.join("; ")}`);
    }
    expect(failures).toEqual([]);
  }, 600_000);

  it("moves between pages by client-side navigation", async () => {
    await openPage(browser, "/");
    await browser.session.execute("window.__sameDocument = true");
    await browser.session.click(await browser.session.find('a[href="/text-tools"]'));
    await browser.session.waitFor("return location.pathname === '/text-tools'", { what: "the category page" });
    expect(await browser.session.execute("return window.__sameDocument === true")).toBe(true);
    expect(await browser.takePageErrors()).toEqual([]);
  });

  it("answers an unknown path with not-found content", async () => {
    // The home page's HTML arrives first; the client then draws the not-found content in its place.
    await openPage(browser, "/no-such-category/no-such-tool");
    await browser.session.waitFor("return document.querySelector('[data-page=\"not-found\"]')", {
      what: "the not-found content",
    });
    expect(await browser.takePageErrors()).toEqual([]);
  });
});

describe.runIf(currentEngine() === "webkit")("shell storage", () => {
  it("keeps local storage across runs of the application", async () => {
    const dataFolder = mkdtempSync(path.join(tmpdir(), "pocketbench-data-"));
    try {
      const first = await openBrowser({ shellArguments: ["--data-dir", dataFolder] });
      await openPage(first, "/");
      await first.session.execute("localStorage.setItem('pocketbench-smoke', 'kept')");
      await first.close();

      const second = await openBrowser({ shellArguments: ["--data-dir", dataFolder] });
      await openPage(second, "/");
      expect(await second.session.execute("return localStorage.getItem('pocketbench-smoke')")).toBe("kept");
      await second.close();
    } finally {
      rmSync(dataFolder, { recursive: true, force: true });
    }
  });
});
