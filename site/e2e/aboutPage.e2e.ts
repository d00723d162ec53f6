// The About page: reached from the footer, the application's version, and the bundled engines and
// libraries with their licences, each licence text opened on demand.

import { readFileSync } from "node:fs";
import path from "node:path";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";

import { applicationVersion } from "../scripts/bundledLicences";
import { currentEngine, openBrowser, repositoryRoot, type Browser } from "./harness/engines";
import { clickByText, clickUntil } from "./harness/interaction";
import { openPage } from "./harness/pages";

// The version `pocketbench --version` prints comes from the shell's configuration.
const version = applicationVersion(readFileSync(path.join(repositoryRoot, "shell/src/app_config.hpp"), "utf8"));

interface ListedEntry {
  name: string;
  version: string;
  licence: string;
}

describe(`About page (${currentEngine()})`, () => {
  let browser: Browser;
  beforeAll(async () => {
    browser = await openBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });
  afterEach(async () => {
    expect(await browser.takePageErrors()).toEqual([]);
  });

  const listed = (section: string) =>
    browser.session.execute<ListedEntry[]>(
      `return [...document.querySelectorAll('section[aria-label="' + arguments[0] + '"] .about-licence summary')].map((summary) => ({
         name: summary.querySelector('.about-licence-name').textContent,
         version: summary.querySelector('.about-licence-version').textContent,
         licence: summary.querySelector('.about-licence-id').textContent,
       }));`,
      section,
    );

  it("is reached from the footer and shows the version and every engine's licence", async () => {
    await openPage(browser, "/text-tools");
    await browser.session.execute("window.__sameDocument = true");
    await clickByText(browser, ".site-footer a", "About");
    await browser.session.waitFor(
      "return location.pathname === '/about' && document.querySelector('[data-version]')?.textContent || null",
      { what: "the About page with its version" },
    );
    expect(await browser.session.execute("return window.__sameDocument === true")).toBe(true);
    expect(await browser.session.execute("return document.title")).toBe("About | Pocket Bench");
    expect(await browser.session.execute("return document.querySelector('.about-version').textContent")).toBe(`Version ${version}`);

    const engines = await listed("Engines");
    expect(engines).toEqual(
      expect.arrayContaining([
        { name: "@ffmpeg/core", version: "0.12.9", licence: "GPL-2.0-or-later" },
        { name: "libheif-js", version: "1.23.5", licence: "LGPL-3.0" },
        { name: "tesseract.js-core", version: "5.1.1", licence: "Apache-2.0" },
        { name: "pdfjs-dist", version: "5.7.284", licence: "Apache-2.0" },
      ]),
    );
    expect(engines.map((entry) => entry.name)).not.toContain("react");
    const libraries = await listed("Libraries");
    expect(libraries).toEqual(
      expect.arrayContaining([
        { name: "react", version: "19.3.1", licence: "MIT" },
        { name: "pdf-lib", version: "1.17.1", licence: "MIT" },
      ]),
    );
    expect(libraries.length).toBeGreaterThan(50);

    // A licence text is drawn once its entry is opened.
    const textOf = (name: string) =>
      browser.session.execute<string | null>(
        `const entry = [...document.querySelectorAll('.about-licence')].find((item) => item.querySelector('.about-licence-name').textContent === arguments[0]);
         return entry.querySelector('.about-licence-text')?.textContent ?? null;`,
        name,
      );
    expect(await textOf("@ffmpeg/core")).toBeNull();
    await browser.session.execute(
      "[...document.querySelectorAll('.about-licence summary')].find((summary) => summary.querySelector('.about-licence-name').textContent === '@ffmpeg/core').setAttribute('data-e2e-ffmpeg', '')",
    );
    await clickUntil(browser, "[data-e2e-ffmpeg]", "return document.querySelector('[data-e2e-ffmpeg]').parentElement.open", "the FFmpeg core's licence opened");
    await browser.session.waitFor("return document.querySelector('[data-e2e-ffmpeg] + .about-licence-body') !== null", {
      what: "the FFmpeg core's licence text",
    });
    const ffmpegText = await textOf("@ffmpeg/core");
    expect(ffmpegText).toContain("GNU GENERAL PUBLIC LICENSE");
    expect(ffmpegText).toContain("Version 2, June 1991");
    expect(await textOf("libheif-js")).toBeNull();

    // Opened directly, the pre-rendered page loads the same list.
    await openPage(browser, "/about");
    await browser.session.waitFor("return document.querySelectorAll('section[aria-label=\"Engines\"] .about-licence').length > 0", {
      what: "the engines listed",
    });
    expect((await listed("Engines")).length).toBe(engines.length);
  });
});
