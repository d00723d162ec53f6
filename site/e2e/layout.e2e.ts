// The layout around every page: header buttons, theme start-up and switch, navigation drawer and
// the header's fit at the window's default and minimum sizes.

import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { currentEngine, openBrowser, type Browser } from "./harness/engines";
import { openPage } from "./harness/pages";
import { clickUntil, settled } from "./harness/interaction";

const wideWindow = { width: 1280, height: 800 };
const smallestWindow = { width: 800, height: 600 };
const escapeKey = "\uE00C";

describe(`site layout (${currentEngine()})`, () => {
  let browser: Browser;
  beforeAll(async () => {
    browser = await openBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });

  const execute = <T>(script: string, ...args: unknown[]) => browser.session.execute<T>(script, ...args);

  // Opens a page and waits until React has taken over the pre-rendered markup: it keeps its props on
  // the elements it hydrated, and only then do clicks reach the page's handlers.
  async function openApp(route: string): Promise<void> {
    await openPage(browser, route);
    await browser.session.waitFor(
      "const button = document.querySelector('.theme-switch');" +
        "return button !== null && Object.keys(button).some((key) => key.startsWith('__reactProps'));",
      { what: `the scripts of ${route}` },
    );
  }

  // Sets or clears the stored theme from a document of the same origin that runs none of the site's
  // scripts, so nothing of the app can write over it.
  async function storeTheme(value: string | null): Promise<void> {
    await browser.session.navigate(browser.url("/icon.png"));
    await browser.session.waitFor("return document.readyState === 'complete'");
    await execute(
      "if (arguments[0] === null) localStorage.removeItem('pocketbench-theme');" +
        "else localStorage.setItem('pocketbench-theme', arguments[0]);",
      value,
    );
  }

  // The theme of a pre-rendered page as drawn before its module scripts run: the page is loaded into
  // a frame without them, so only the script in its head can have set the attribute.
  function themeBeforeScripts(route: string): Promise<string | null> {
    return browser.session.executeAsync<string | null>(
      `const done = arguments[arguments.length - 1];
       fetch(arguments[0]).then((response) => response.text()).then((html) => {
         const parsed = new DOMParser().parseFromString(html, 'text/html');
         parsed.querySelectorAll('script[type="module"], link[rel="modulepreload"]').forEach((element) => element.remove());
         const frame = document.createElement('iframe');
         frame.onload = () => {
           done(frame.contentDocument.documentElement.getAttribute('data-theme'));
           frame.remove();
         };
         frame.srcdoc = '<!DOCTYPE html>' + parsed.documentElement.outerHTML;
         document.body.append(frame);
       }, (error) => done('failed: ' + error));`,
      route,
    );
  }

  const documentTheme = () => execute<string | null>("return document.documentElement.getAttribute('data-theme')");
  const storedTheme = () => execute<string | null>("return localStorage.getItem('pocketbench-theme')");
  const ariaExpanded = (label: string) =>
    execute<string | null>(`return document.querySelector('button[aria-label="${label}"]').getAttribute('aria-expanded')`);

  it.each([
    ["/", { back: false, sidebar: false, activeCategories: [] }],
    ["/text-tools", { back: true, sidebar: false, activeCategories: ["Text Tools"] }],
    ["/text-tools/case-converter", { back: true, sidebar: true, activeCategories: ["Text Tools"] }],
    ["/web-utilities/utm-builder", { back: true, sidebar: false, activeCategories: [] }],
  ])("shows the header buttons of %s", async (route, expected) => {
    await openApp(route);
    const header = await execute(
      `return {
         back: document.querySelector('.site-header button[aria-label="Go back"]') !== null,
         sidebar: document.querySelector('.site-header button[aria-label="Toggle Sidebar"]') !== null,
         activeCategories: [...document.querySelectorAll('nav[aria-label="Category navigation"] a[aria-current]')]
           .map((link) => link.textContent.replace(link.querySelector('.category-link-icon').textContent, '')),
       };`,
    );
    expect(header).toEqual(expected);
    expect(await browser.takePageErrors()).toEqual([]);
  });

  it("goes back in history and toggles the sidebar state", async () => {
    await openApp("/");
    await browser.session.click(await browser.session.find('.category-bar a[href="/pdf-editors"]'));
    await browser.session.waitFor("return location.pathname === '/pdf-editors'");
    await browser.session.click(await browser.session.find('button[aria-label="Go back"]'));
    await browser.session.waitFor("return location.pathname === '/'", { what: "the home page again" });

    await openApp("/text-tools/case-converter");
    expect(await ariaExpanded("Toggle Sidebar")).toBe("false");
    await browser.session.click(await browser.session.find('button[aria-label="Toggle Sidebar"]'));
    expect(await ariaExpanded("Toggle Sidebar")).toBe("true");
  });

  it("keeps the chosen theme across a reload, in place before the page's scripts run", async () => {
    await storeTheme("light");
    await openApp("/text-tools");
    expect(await documentTheme()).toBe("light");

    await clickUntil(browser, ".theme-switch", "return document.documentElement.getAttribute('data-theme') === 'dark'", "the dark theme");
    expect(await storedTheme()).toBe("dark");
    expect(await execute("return document.querySelector('.theme-switch').getAttribute('aria-label')")).toBe(
      "Switch to light mode",
    );
    expect(await themeBeforeScripts("/text-tools")).toBe("dark");
    await browser.session.refresh();
    await openApp("/text-tools");
    expect(await documentTheme()).toBe("dark");

    await browser.session.click(await browser.session.find(".theme-switch"));
    await browser.session.waitFor("return localStorage.getItem('pocketbench-theme') === 'light'");
    expect(await themeBeforeScripts("/text-tools")).toBe("light");
  });

  // Neither harness can switch the system's colour scheme, so this follows whichever the engine reports.
  it("follows the system's colour scheme when nothing is stored, and stores it", async () => {
    await storeTheme(null);
    await openApp("/");
    const systemTheme = await execute<string>("return matchMedia('(prefers-color-scheme: dark)').matches ? 'dark' : 'light'");
    await browser.session.waitFor(`return localStorage.getItem('pocketbench-theme') === '${systemTheme}'`);
    expect(await documentTheme()).toBe(systemTheme);
  });

  it("replaces a stored value that is no theme once the scripts run", async () => {
    await storeTheme("blue");
    expect(await themeBeforeScripts("/")).toBe("blue");
    await openPage(browser, "/");
    await browser.session.waitFor("return ['light', 'dark'].includes(localStorage.getItem('pocketbench-theme'))", {
      what: "a theme to be stored",
    });
    expect(await documentTheme()).toBe(await storedTheme());
  });

  describe.each([
    ["default", wideWindow],
    ["smallest", smallestWindow],
  ])("at the %s window size", (_name, windowSize) => {
    beforeAll(async () => {
      await browser.session.setWindowRect(windowSize);
    });
    afterAll(async () => {
      await browser.session.setWindowRect(wideWindow);
    });

    const drawerState = () =>
      execute<{ open: string | null; locked: boolean; shown: boolean; path: string }>(
        `const drawer = document.getElementById('navigation-drawer');
         const box = drawer.getBoundingClientRect();
         return {
           open: document.querySelector('button[aria-label="Open navigation menu"]').getAttribute('aria-expanded'),
           locked: document.body.classList.contains('scroll-locked'),
           shown: getComputedStyle(drawer).visibility === 'visible' && box.right <= innerWidth + 1 && box.left < innerWidth,
           path: location.pathname,
         };`,
      );
    const openDrawer = async () => {
      await browser.session.click(await browser.session.find('button[aria-label="Open navigation menu"]'));
      await browser.session.waitFor(
        "const element = document.getElementById('navigation-drawer'); const drawer = element.getBoundingClientRect();" +
          "return getComputedStyle(element).visibility === 'visible' && drawer.left < innerWidth && drawer.right <= innerWidth + 1 && drawer.width > 0;",
        { what: "the drawer to slide in" },
      );
    };

    it("opens the drawer over a locked page and closes it on Escape and on choosing a link", async () => {
      await openApp("/list-tools");
      await openDrawer();
      const opened = { open: "true", locked: true, shown: true, path: "/list-tools" };
      expect(await settled(drawerState, opened)).toEqual(opened);

      await browser.session.type(await browser.session.find('button[aria-label="Close navigation menu"]'), escapeKey);
      await browser.session.waitFor("return !document.body.classList.contains('scroll-locked')", { what: "Escape to close" });
      expect(await drawerState()).toMatchObject({ open: "false", locked: false });

      await openDrawer();
      await browser.session.click(await browser.session.find('#navigation-drawer a[href="/text-tools"]'));
      await browser.session.waitFor("return location.pathname === '/text-tools'", { what: "the chosen category" });
      await browser.session.waitFor("return getComputedStyle(document.getElementById('navigation-drawer')).visibility === 'hidden'", {
        what: "the drawer to close",
      });
      expect(await drawerState()).toEqual({ open: "false", locked: false, shown: false, path: "/text-tools" });
      expect(await browser.takePageErrors()).toEqual([]);
    });

    it.each(["/", "/text-tools", "/text-tools/case-converter", "/404"])("fits the header of %s into the window", async (route) => {
      await openApp(route);
      const problems = await execute<string[]>(
        `const header = document.querySelector('.site-header');
         const width = document.documentElement.clientWidth;
         const items = [...header.children]
           .filter((element) => getComputedStyle(element).display !== 'none')
           .map((element) => ({ name: element.getAttribute('aria-label') || element.className, box: element.getBoundingClientRect() }));
         const problems = [];
         if (header.scrollWidth > header.clientWidth) problems.push('the header overflows');
         for (const [index, { name, box }] of items.entries()) {
           if (box.left < -0.5 || box.right > width + 0.5) problems.push(name + ' leaves the window');
           for (const other of items.slice(index + 1)) {
             const overlapX = Math.min(box.right, other.box.right) - Math.max(box.left, other.box.left);
             const overlapY = Math.min(box.bottom, other.box.bottom) - Math.max(box.top, other.box.top);
             if (overlapX > 0.5 && overlapY > 0.5) problems.push(name + ' overlaps ' + other.name);
           }
         }
         return problems;`,
      );
      expect(problems).toEqual([]);
    });
  });

  it("gives the category bar way to the menu button in the smallest window", async () => {
    await browser.session.setWindowRect(smallestWindow);
    try {
      await openApp("/text-tools");
      const shown = await execute(
        `const shown = (selector) => getComputedStyle(document.querySelector(selector)).display !== 'none';
         return { categoryBar: shown('.category-bar'), menu: shown('.menu-button') };`,
      );
      expect(shown).toEqual({ categoryBar: false, menu: true });
    } finally {
      await browser.session.setWindowRect(wideWindow);
    }
  });
});
