// The header search box, the home page's recent tools, the search page and the contact form.

import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";

import { currentEngine, openBrowser, type Browser } from "./harness/engines";
import { Key, pressChord, pressKey, typeKeys } from "./harness/keys";
import { openPage } from "./harness/pages";
import { sleep } from "./harness/webdriver";

interface SearchBoxView {
  focused: boolean;
  value: string;
  open: boolean;
  heading: string | null;
  options: string[];
  active: string | null;
  activeHref: string | null;
  emptyText: string | null;
}

const readSearchBox = `
  const field = document.querySelector('.search-box-field');
  const dropdown = document.querySelector('.search-dropdown');
  const active = document.querySelector('.search-result[aria-selected="true"]');
  return {
    focused: document.activeElement === field,
    value: field.value,
    open: dropdown !== null,
    heading: dropdown?.querySelector('.search-dropdown-heading')?.textContent ?? null,
    options: [...document.querySelectorAll('.search-result-name')].map((name) => name.textContent),
    active: active?.querySelector('.search-result-name')?.textContent ?? null,
    activeHref: active?.getAttribute('href') ?? null,
    emptyText: dropdown?.querySelector('.search-dropdown-empty')?.textContent ?? null,
  };`;

describe(`pages (${currentEngine()})`, () => {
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

  const searchBox = () => browser.session.execute<SearchBoxView>(readSearchBox);

  async function waitForSearchBox(what: string, condition: string): Promise<SearchBoxView> {
    await browser.session.waitFor(`const box = (() => { ${readSearchBox} })(); return ${condition};`, { what });
    return searchBox();
  }

  // Pages hydrate after their HTML is drawn: keys pressed before then would be lost. React
  // attaches its props to an element when it hydrates it.
  async function openHydratedPage(route: string): Promise<void> {
    await openPage(browser, route);
    await browser.session.waitFor(
      "return Object.keys(document.querySelector('.search-box-field')).some((key) => key.startsWith('__reactProps'))",
      { what: `${route} to hydrate` },
    );
    // Keys go to the focused window: a click on the page's heading gives it the focus. The pointer
    // then moves to a corner, where no result of the drop-down can appear under it and become active.
    await browser.session.click(await browser.session.find("h1"));
    await browser.session.movePointerTo(2, 2);
  }

  describe("header search box", () => {
    it("opens with Ctrl+K and with '/', closes with Escape and a press outside", async () => {
      await openHydratedPage("/");
      expect(await searchBox()).toMatchObject({ focused: false, open: false });

      await pressChord(browser.session, Key.control, "k");
      const quickPicks = await waitForSearchBox("Ctrl+K to open the box", "box.open && box.focused");
      expect(quickPicks).toMatchObject({ heading: "Quick picks", active: "Merge PDF" });
      expect(quickPicks.options).toEqual(["Merge PDF", "Calculator", "Image Compressor", "Password Generator"]);

      await pressKey(browser.session, Key.escape);
      expect(await waitForSearchBox("Escape to close the box", "!box.open")).toMatchObject({ focused: true });

      await browser.session.execute("document.activeElement.blur()");
      await pressKey(browser.session, "/");
      // The "/" only opens the box: it is not typed into the field.
      expect(await waitForSearchBox("'/' to open the box", "box.open && box.focused")).toMatchObject({ value: "" });

      await browser.session.click(await browser.session.find("#pdf-tools .home-group-subtitle"));
      await waitForSearchBox("a press outside to close the box", "!box.open");
    });

    it("moves the active result with the arrows, wrapping both ways, and opens it with Enter", async () => {
      await openHydratedPage("/");
      await browser.session.execute("window.__sameDocument = true");
      await browser.session.type(await browser.session.find(".search-box-field"), "json");
      const matches = await waitForSearchBox("matches for json", "box.heading === 'Matching tools' && box.options.length === 4");
      expect(matches.options).toEqual(["JSON Formatter & Validator", "JSON to CSV", "CSV to JSON", "JWT Decoder"]);
      expect(matches.active).toBe("JSON Formatter & Validator");

      const moves: [string, string][] = [
        [Key.arrowDown, "JSON to CSV"],
        [Key.arrowDown, "CSV to JSON"],
        [Key.arrowDown, "JWT Decoder"],
        [Key.arrowDown, "JSON Formatter & Validator"],
        [Key.arrowUp, "JWT Decoder"],
        [Key.arrowUp, "CSV to JSON"],
      ];
      for (const [key, expected] of moves) {
        await pressKey(browser.session, key);
        expect((await searchBox()).active).toBe(expected);
      }

      const { activeHref } = await searchBox();
      expect(activeHref).toMatch(/^\/[a-z-]+\/csv-to-json$/);
      await pressKey(browser.session, Key.enter);
      await browser.session.waitFor(`return location.pathname === ${JSON.stringify(activeHref)}`, {
        what: "the chosen tool",
      });
      expect(await searchBox()).toMatchObject({ open: false, value: "json" });
      expect(await browser.session.execute("return window.__sameDocument === true")).toBe(true);
    });

    it("submits to the search page, and offers trending tools when nothing matches", async () => {
      await openHydratedPage("/");
      const field = await browser.session.find(".search-box-field");
      await browser.session.type(field, "zzzz");
      const empty = await waitForSearchBox("the no-match panel", "box.emptyText !== null");
      expect(empty.emptyText).toBe(
        "No exact matches. Press Enter to search anyway, or try:Merge PDFCalculatorImage Compressor",
      );
      await pressKey(browser.session, Key.enter);
      await browser.session.waitFor("return location.pathname + location.search === '/search?q=zzzz'", {
        what: "the search page for zzzz",
      });
      expect((await searchBox()).open).toBe(false);

      await browser.session.type(field, " & more ");
      await waitForSearchBox("the box to reopen on typing", "box.open");
      await browser.session.click(await browser.session.find(".search-dropdown-submit"));
      await browser.session.waitFor("return location.search === '?q=zzzz%20%26%20more'", {
        what: "the trimmed, encoded query in the address",
      });
      await browser.session.waitFor(
        "return document.querySelector('#search-results-heading')?.textContent === '0 results for “zzzz & more”'",
        { what: "the search page to take the new query" },
      );
    });

    it("starts from the query when the page loads on /search", async () => {
      await openHydratedPage("/search?q=pdf%20merge");
      await waitForSearchBox("the query in the header field", "box.value === 'pdf merge' && !box.open");
    });

    it("leaves '/' typed into a text area alone", async () => {
      await openHydratedPage("/contact");
      const message = await browser.session.find("textarea[name=message]");
      await browser.session.click(message);
      await browser.session.type(message, "a/b");
      await sleep(200);
      expect(await browser.session.execute("return document.querySelector('textarea[name=message]').value")).toBe("a/b");
      expect(await searchBox()).toMatchObject({ focused: false, open: false });
    });
  });

  it("shows the recently used tools on the home page, most recent first, skipping unlisted pages", async () => {
    // Once the page has loaded (and rewritten) the stored list, start a new one.
    await openHydratedPage("/");
    await sleep(300);
    await browser.session.execute("localStorage.removeItem('pocketbench-recent')");
    for (const route of ["/web-utilities/utm-builder", "/"]) await openHydratedPage(route);
    await sleep(300);
    expect(await browser.session.execute("return document.querySelector('.home-recent')")).toBeNull();

    for (const route of ["/text-tools/case-converter", "/pdf-editors/merge-pdf", "/"]) await openHydratedPage(route);
    const recent = await browser.session.waitFor<string[]>(
      "const cards = [...document.querySelectorAll('.home-recent .recent-card-name')]; return cards.length && cards.map((card) => card.textContent);",
      { what: "the recently used tools" },
    );
    expect(recent).toEqual(["Merge PDF", "Case Converter"]);
    expect(
      await browser.session.execute("return document.querySelector('.home-recent .recent-card').getAttribute('href')"),
    ).toBe("/pdf-editors/merge-pdf");
  });

  describe("search page", () => {
    const heading = "document.querySelector('#search-results-heading')?.textContent";

    async function submitSearch(text: string): Promise<void> {
      await browser.session.execute("const field = document.querySelector('.search-page-field'); field.focus(); field.select();");
      await typeKeys(browser.session, text);
      await browser.session.click(await browser.session.find(".search-page-form button[type=submit]"));
    }

    it("lists the results for the query in the address", async () => {
      await openHydratedPage("/search?q=json");
      await browser.session.waitFor(`return ${heading} === '4 results for “json”'`, { what: "the results heading" });
      const cards = await browser.session.execute<string[]>(
        "return [...document.querySelectorAll('.search-card-name')].map((name) => name.textContent)",
      );
      expect(cards).toEqual(["JSON Formatter & Validator", "JSON to CSV", "CSV to JSON", "JWT Decoder"]);
      expect(await browser.session.execute("return document.querySelector('.search-page-field').value")).toBe("json");
    });

    it("replaces the history entry when its form is submitted", async () => {
      await openHydratedPage("/contact");
      await openHydratedPage("/search?q=json");
      const entries = await browser.session.execute<number>("return history.length");
      await submitSearch("  password ");
      await browser.session.waitFor("return location.search === '?q=password'", { what: "the new query in the address" });
      await browser.session.waitFor(`return (${heading} ?? '').endsWith(' for “password”')`, {
        what: "results for password",
      });

      await submitSearch(" ");
      await browser.session.waitFor("return location.pathname + location.search === '/search'", { what: "the bare address" });
      expect(await browser.session.execute(`return ${heading} ?? null`)).toBeNull();
      expect(await browser.session.execute<number>("return history.length")).toBe(entries);

      await browser.session.back();
      await browser.session.waitFor("return location.pathname === '/contact'", { what: "the page before the search" });
    });
  });

  describe("contact form", () => {
    const status = `
      const button = document.querySelector('.contact-form-submit');
      return {
        button: button.textContent,
        disabled: button.matches(':disabled'),
        error: document.querySelector('.contact-form [role=alert]')?.textContent ?? null,
        success: document.querySelector('.contact-form [role=status]')?.textContent ?? null,
        values: [...document.querySelectorAll('.contact-form :is(input, select, textarea)')].map((field) => field.value),
      };`;

    it("asks for every field, then pretends to send for about 1.5 s and empties the form", async () => {
      await openHydratedPage("/contact");
      const send = await browser.session.find(".contact-form-submit");
      await browser.session.type(await browser.session.find("input[name=name]"), "Ada");
      await browser.session.click(send);
      expect(await browser.session.execute(status)).toMatchObject({
        error: "All fields are required.",
        success: null,
        disabled: false,
        values: ["Ada", "", "", ""],
      });

      await browser.session.type(await browser.session.find("input[name=email]"), "ada@example.com");
      await browser.session.type(await browser.session.find("textarea[name=message]"), "Hello");
      // Choosing an option through the driver differs between engines; set it as the page would.
      await browser.session.execute(`
        const select = document.querySelector('select[name=subject]');
        Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(select, 'Report a Bug');
        select.dispatchEvent(new Event('change', { bubbles: true }));`);
      const started = Date.now();
      await browser.session.click(send);
      expect(await browser.session.execute(status)).toMatchObject({
        button: "Sending...",
        disabled: true,
        error: null,
        values: ["Ada", "ada@example.com", "Report a Bug", "Hello"],
      });
      await browser.session.waitFor("return document.querySelector('.contact-form [role=status]')", {
        what: "the success message",
      });
      const elapsed = Date.now() - started;
      expect(elapsed).toBeGreaterThan(1_200);
      expect(elapsed).toBeLessThan(4_000);
      expect(await browser.session.execute(status)).toEqual({
        button: "Send Message",
        disabled: false,
        error: null,
        success: "Thank you! Your message has been sent successfully.",
        values: ["", "", "", ""],
      });
    });
  });
});
