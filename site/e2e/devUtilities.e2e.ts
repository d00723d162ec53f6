// The developer utility pages: hashes, UUIDs, token decoding, slugs, the regular-expression tester and
// the cron describer; a runaway pattern, hostile test text and 5 MB pastes in the live pages.

import { createHash } from "node:crypto";
import { describe, expect, it } from "vitest";

import { PATTERN_STOPPED_MESSAGE } from "../tools/dev/regex-tester/regexTester";
import { slugify } from "../tools/dev/url-slug-generator/urlSlugGenerator";
import { currentEngine } from "./harness/engines";
import { clickByText } from "./harness/interaction";
import { pageFiles } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

const UUID_V4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;
const hex = (algorithm: string, text: string) => createHash(algorithm).update(text, "utf8").digest("hex");
const base64Url = (text: string) => Buffer.from(text, "utf8").toString("base64url");
/** About 5 MB of ordinary text, as a large paste would bring. */
const FIVE_MEGABYTES = "Hello World, café ".repeat(280_000);

describe(`developer utilities (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const files = pageFiles(tests);
  const session = () => tests.browser.session;

  const waitFor = (predicate: string, what: string, timeout?: number) => session().waitFor(predicate, { what, timeout });
  const texts = (selector: string) =>
    form.execute<string[]>(
      "return [...document.querySelectorAll('.tool-workspace ' + arguments[0])].map((element) => element.textContent);",
      selector,
    );
  const hasResource = (name: string) =>
    form.execute<boolean>("return performance.getEntriesByType('resource').some((entry) => entry.name.includes(arguments[0]));", name);

  // The Regex Tester's third panel is headed "Matches (N)".
  const matchesLabel = () => form.execute<string>("return document.querySelectorAll('.tool-workspace .section-label')[2].textContent;");
  const output = () => form.textOf(".devutil-regex-output");
  const marks = () => texts(".devutil-regex-match");
  const waitForLabel = (label: string, timeout?: number) =>
    waitFor(`return document.querySelectorAll('.tool-workspace .section-label')[2]?.textContent === ${JSON.stringify(label)}`, label, timeout);

  /** Types into the field named by its aria-label, key by key. */
  async function typeInto(name: string, text: string): Promise<void> {
    await session().type(await session().find(`.tool-workspace [aria-label="${name}"]`), text);
  }

  /** Clicks the button matching `selector` and returns the one text that reached the clipboard. */
  async function copyBy(selector: string): Promise<string> {
    await form.execute("window.__copiedTexts = []; document.querySelector('.copy-toast')?.setAttribute('data-e2e-seen', '');");
    await session().click(await session().find(selector));
    await waitFor("return document.querySelector('.copy-toast:not([data-e2e-seen])')?.textContent === 'Text Copied!'", "the copy toast");
    const copied = await form.execute<string[]>("return window.__copiedTexts;");
    expect(copied).toHaveLength(1);
    return copied[0]!;
  }

  /**
   * Pastes `text` into the field named by its label (by script), lets the browser draw the field, then
   * gives the longest time between two frames of the page, in milliseconds, until `resultShown` is true
   * and for a moment after: how long the page's own work on the paste holds the page.
   */
  async function pasteAndWatch(name: string, text: string, resultShown: string): Promise<number> {
    await form.setField(name, text);
    await session().executeAsync("const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));");
    await watchFrames();
    await waitFor(resultShown, "the result of the paste", 20_000);
    return longestFrameGap();
  }

  /** Starts counting the longest time between two frames of the page. */
  const watchFrames = () =>
    form.execute(
      `const watch = { longest: 0, running: true };
       window.__frameWatch = watch;
       let last = performance.now();
       const tick = () => {
         const now = performance.now();
         watch.longest = Math.max(watch.longest, now - last);
         last = now;
         if (watch.running) requestAnimationFrame(tick);
       };
       requestAnimationFrame(tick);`,
    );

  /** The longest time between two frames since `watchFrames`, in milliseconds, half a second on. */
  async function longestFrameGap(): Promise<number> {
    await session().executeAsync("const done = arguments[0]; setTimeout(done, 500);");
    return form.execute<number>("window.__frameWatch.running = false; return window.__frameWatch.longest;");
  }

  it("hashes text, generates UUIDs and decodes tokens", async () => {
    await form.openTool("/dev-utilities/hash-generator");
    expect(await form.sectionLabels()).toEqual(["Input Text"]);
    // Typed key by key: each key starts a digest, and only the last text's digests may stand.
    await typeInto("Input Text", "hello é");
    await waitFor(`return document.querySelector('[aria-label="SHA-1"]')?.value === ${JSON.stringify(hex("sha1", "hello é"))}`, "the SHA-1 of the typed text");
    expect(await form.sectionLabels()).toEqual(["Input Text", "Hashes"]);
    expect(await texts(".devutil-hash-name")).toEqual(["SHA-1", "SHA-256", "SHA-384", "SHA-512"]);
    expect(await form.fieldValue("SHA-512")).toBe(hex("sha512", "hello é"));
    await form.setField("Input Text", "abc");
    await waitFor(`return document.querySelector('[aria-label="SHA-256"]')?.value === ${JSON.stringify(hex("sha256", "abc"))}`, "the SHA-256 of abc");
    expect([await form.fieldValue("SHA-1"), await form.fieldValue("SHA-384")]).toEqual([hex("sha1", "abc"), hex("sha384", "abc")]);
    expect(await copyBy('.tool-workspace button[aria-label="Copy SHA-256"]')).toBe(hex("sha256", "abc"));
    await form.setField("Input Text", "");
    await waitFor("return document.querySelectorAll('.tool-workspace .section-label').length === 1", "the hashes to go");
    // The cron describer is loaded by its own page only (the shell keeps no resource timings).
    if (tests.browser.engine === "chromium") expect(await hasResource("cronstrue")).toBe(false);

    await files.openTool("/dev-utilities/uuid-generator");
    expect(await form.sectionLabels()).toEqual(["Quantity"]);
    expect(await form.fieldValue("Quantity")).toBe("1");
    await form.setField("Quantity", "3");
    await form.press("Generate UUIDs");
    const three = (await form.fieldValue("Generated UUIDs")).split("\n");
    expect(three).toHaveLength(3);
    for (const uuid of three) expect(uuid).toMatch(UUID_V4);
    expect(await form.copyWith("Copy All")).toBe(three.join("\n"));
    const saved = await files.saveBy("Download .txt");
    expect(saved.name).toBe("uuids.txt");
    expect(saved.bytes.toString("utf8")).toBe(three.join("\n"));
    await form.setField("Quantity", "9999");
    await form.press("Generate UUIDs");
    await waitFor("return document.querySelector('[aria-label=\"Generated UUIDs\"]').value.split('\\n').length === 500", "500 UUIDs");
    const many = (await form.fieldValue("Generated UUIDs")).split("\n");
    expect(new Set(many).size).toBe(500);
    expect(many.every((uuid) => UUID_V4.test(uuid))).toBe(true);
    await form.setField("Quantity", "0");
    await form.press("Generate UUIDs");
    await waitFor("return !document.querySelector('[aria-label=\"Generated UUIDs\"]').value.includes('\\n')", "one UUID");

    await form.openTool("/dev-utilities/jwt-decoder");
    expect(await form.sectionLabels()).toEqual(["JWT Token String"]);
    const token = `${base64Url('{"alg":"HS256","typ":"JWT"}')}.${base64Url('{"name":"Zoë 日本","admin":true}')}.sig-_nature`;
    await form.setField("JWT Token String", token);
    expect(await form.sectionLabels()).toEqual(["JWT Token String", "Decoded Data"]);
    expect(await texts(".devutil-jwt-heading")).toEqual(["Header", "Payload", "Signature"]);
    expect(await texts(".devutil-jwt-block > :last-child")).toEqual([
      '{\n  "alg": "HS256",\n  "typ": "JWT"\n}',
      '{\n  "name": "Zoë 日本",\n  "admin": true\n}',
      "sig-_nature",
    ]);
    expect(await form.execute("return getComputedStyle(document.querySelector('.devutil-jwt-heading')).textTransform")).toBe("uppercase");
    for (const [text, message] of [
      ["   ", "❌ Invalid JWT format (must have 3 parts)"],
      ["a.b.c.d", "❌ Invalid JWT format (must have 3 parts)"],
      ["abcde.e30.sig", "❌ Invalid base64 string"],
    ]) {
      await form.setField("JWT Token String", text!);
      expect(await form.textOf(".tool-error")).toBe(message);
      expect(await texts(".devutil-jwt-heading")).toEqual([]);
    }
    // Base64, UTF-8 and JSON failures carry the engine's own message.
    await form.setField("JWT Token String", `${base64Url("{nope}")}.e30.x`);
    expect(await form.textOf(".tool-error")).toMatch(/^❌ \S/);
    await form.setField("JWT Token String", "");
    expect(await form.sectionLabels()).toEqual(["JWT Token String"]);
  });

  it("makes slugs and describes cron expressions", async () => {
    await form.openTool("/dev-utilities/url-slug-generator");
    expect(await form.sectionLabels()).toEqual(["Input", "Options"]);
    expect(await form.optionTexts("Separator:")).toEqual(["Hyphen (-)", "Underscore (_)"]);
    expect(await form.fieldValue("Max length:")).toBe("0");
    // The slug follows the text in a deferred render: wait for it.
    const waitForSlug = (slug: string) =>
      waitFor(`return document.querySelector('.tool-workspace input[aria-label="Slug"]')?.value === ${JSON.stringify(slug)}`, `the slug ${slug}`);
    await form.setField("Input", "  Héllo, Wörld -- Straße  ");
    await waitForSlug("hello-world-strasse");
    expect(await form.sectionLabels()).toEqual(["Input", "Options", "Slug"]);
    expect(await form.fieldValue("URL Preview")).toBe("https://example.com/hello-world-strasse");
    expect(await form.copyWith("Copy")).toBe("hello-world-strasse");
    await clickByText(tests.browser, ".tool-workspace label.check-option", " Transliterate accents");
    await waitForSlug("hllo-wrld-strae");
    await form.choose("Separator:", "Underscore (_)");
    await waitForSlug("hllo_wrld_strae");
    await form.choose("Separator:", "Hyphen (-)");
    await form.setField("Input", "hello world");
    await form.setField("Max length:", "6");
    await waitForSlug("hello");
    await form.setField("Input", "   ");
    await waitFor("return document.querySelector('.tool-workspace input[aria-label=\"Slug\"]') === null", "the slug to go");
    expect(await form.sectionLabels()).toEqual(["Input", "Options"]);

    await form.openTool("/dev-utilities/cron-expression-generator");
    expect(await form.fieldValue("Cron Expression")).toBe("* * * * *");
    await waitFor("return document.querySelector('.devutil-cron-description')?.textContent === 'Every minute'", "Every minute");
    if (tests.browser.engine === "chromium") expect(await hasResource("cronstrue")).toBe(true);
    expect(await texts(".devutil-cron-preset")).toEqual(["* * * * *", "0 * * * *", "0 0 * * *", "0 0 * * 0", "*/5 * * * *"]);
    await form.press("*/5 * * * *");
    expect(await form.fieldValue("Cron Expression")).toBe("*/5 * * * *");
    expect(await form.textOf(".devutil-cron-description")).toBe("Every 5 minutes");
    await form.setField("Cron Expression", "@daily");
    expect(await form.textOf(".devutil-cron-description")).toBe("At 12:00 AM");
    await form.setField("Cron Expression", "@reboot");
    expect(await form.textOf(".devutil-cron-description")).toBe("Run once, at startup");
    await form.setField("Cron Expression", "* * *");
    expect(await form.textOf(".tool-error")).toBe("❌ Error: Expression has only 3 parts. At least 5 parts are required.");
    expect(await form.textOf(".devutil-cron-description")).toBeNull();
    await form.setField("Cron Expression", "  ");
    expect(await form.sectionLabels()).toEqual(["Cron Expression"]);
  });

  describe("Regex Tester", () => {
    it("highlights the matches of the pattern as text", async () => {
      await form.openTool("/dev-utilities/regex-tester");
      expect([await form.fieldValue("Pattern"), await form.fieldValue("Flags"), await form.fieldValue("Test String")]).toEqual([
        "[a-z]+",
        "g",
        "Hello world! This is a test.",
      ]);
      await waitForLabel("Matches (6)");
      expect(await form.sectionLabels()).toEqual(["Regular Expression", "Test String", "Matches (6)"]);
      expect(await marks()).toEqual(["ello", "world", "his", "is", "a", "test"]);
      expect(await output()).toBe("Hello world! This is a test.");

      await form.setField("Flags", "x");
      await waitForLabel("Matches (0)");
      expect(await form.textOf(".devutil-regex-error")).toMatch(/\S/);
      expect(await marks()).toEqual([]);
      expect(await output()).toBe("Hello world! This is a test.");

      // Empty matches are stepped past.
      await form.setField("Flags", "g");
      await form.setField("Test String", "baac");
      await form.setField("Pattern", "a*");
      await waitForLabel("Matches (4)");
      expect(await form.textOf(".devutil-regex-error")).toBeNull();
      expect(await marks()).toEqual(["aa"]);

      // The test string is shown as typed, never as markup.
      const hostile = 'x <img src=x onerror="window.__pwned = 1"> <b>bold</b> &amp; <script>window.__pwned = 2</script>';
      await form.setField("Pattern", "<[^>]*>");
      await form.setField("Test String", hostile);
      await waitForLabel("Matches (5)");
      expect(await output()).toBe(hostile);
      expect(await marks()).toEqual(['<img src=x onerror="window.__pwned = 1">', "<b>", "</b>", "<script>", "</script>"]);
      expect(
        await form.execute(
          "return [document.querySelectorAll('.devutil-regex-output *:not(mark)').length, window.__pwned ?? null];",
        ),
      ).toEqual([0, null]);
      await form.setField("Pattern", "");
      await waitForLabel("Matches (0)");
      expect(await output()).toBe(hostile);
      expect(await marks()).toEqual([]);
      await form.setField("Test String", "");
      expect(await output()).toBe("No match");
    });

    it("stops a runaway pattern and stays responsive", async () => {
      await form.openTool("/dev-utilities/regex-tester");
      await waitForLabel("Matches (6)");
      // Each failed attempt backtracks through 2^24 ways before the next "!" matches, so the search takes
      // seconds in both engines (one attempt at a time stays within the backtracking limit of the shell's).
      await form.setField("Test String", `${"a".repeat(24)}!`.repeat(40));
      await form.setField("Pattern", "");
      await watchFrames();
      await typeInto("Pattern", "(a+)+b|!");
      // The page answers while the pattern runs: its frames keep coming and it shows that it is working.
      await waitFor("return document.querySelector('.tool-workspace .working-line')?.textContent === 'Matching...'", "the working line");
      await waitFor(
        `return document.querySelector('.devutil-regex-stopped')?.textContent === ${JSON.stringify(PATTERN_STOPPED_MESSAGE)}`,
        "the stopped line",
        15_000,
      );
      expect(await longestFrameGap()).toBeLessThan(1000);
      expect(await form.textOf(".working-line")).toBeNull();
      expect(await matchesLabel()).toBe("Matches (0)");
      expect(await marks()).toEqual([]);
      // A new pattern replaces the stopped run.
      await form.setField("Pattern", "!");
      await waitForLabel("Matches (40)");
      expect(await form.textOf(".devutil-regex-stopped")).toBeNull();
    });
  });

  it("keeps the live pages responsive with a 5 MB paste", async () => {
    await form.openTool("/dev-utilities/hash-generator");
    const hashGap = await pasteAndWatch(
      "Input Text",
      FIVE_MEGABYTES,
      `return document.querySelector('[aria-label="SHA-256"]')?.value === ${JSON.stringify(hex("sha256", FIVE_MEGABYTES))}`,
    );
    expect(await form.fieldValue("SHA-1")).toBe(hex("sha1", FIVE_MEGABYTES));

    await form.openTool("/dev-utilities/url-slug-generator");
    const slugGap = await pasteAndWatch("Input", FIVE_MEGABYTES, "return document.querySelector('.result-preview-note') !== null");
    // The shell's single-line fields hold at most 524,288 characters: the slug is that of what the field holds.
    const held = await form.execute<number>("return document.querySelector('.tool-workspace input[aria-label=\"Input\"]').value.length;");
    expect(held).toBeGreaterThan(500_000);
    const slug = slugify(FIVE_MEGABYTES.slice(0, held), { separator: "-", maxLength: 0, transliterate: true });
    expect(await form.textOf(".result-preview-note")).toBe(
      `Showing the first 100,000 of ${slug.length.toLocaleString("en-US")} characters. Copying takes the whole text.`,
    );
    expect(await form.fieldValue("Slug")).toBe(slug.slice(0, 100_000));
    expect(await form.copyWith("Copy")).toBe(slug);

    await form.openTool("/dev-utilities/regex-tester");
    await waitForLabel("Matches (6)");
    const regexGap = await pasteAndWatch(
      "Test String",
      FIVE_MEGABYTES,
      "return document.querySelectorAll('.tool-workspace .section-label')[2]?.textContent === 'Matches (1002)'",
    );
    expect(await form.textOf(".result-preview-note")).toBe(`Showing the first 100,000 of ${FIVE_MEGABYTES.length.toLocaleString("en-US")} characters.`);
    expect((await marks()).slice(0, 3)).toEqual(["ello", "orld", "caf"]);

    // Measured at 15 to 250 ms in either engine; the slug of megabytes alone took 0.6 to 0.9 s on the page's thread.
    for (const [page, gap] of Object.entries({ hashGap, slugGap, regexGap })) expect(gap, page).toBeLessThan(1000);
  });
});
