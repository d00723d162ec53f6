// Diff / Compare Files, Meta Tag Generator, Placeholder Image Generator, the beautifiers, the HTML
// minifier and the CSS inliner: main paths, a hostile meta-tag value, the downloaded SVG read back as
// XML, and megabytes pasted into the live pages without the page stalling.

import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { pageFiles } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

describe(`compare, meta tags, placeholder images and code rewriters (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const files = pageFiles(tests);

  const textAreaValue = (label: string) =>
    form.execute<string | null>(
      "return document.querySelector('.tool-workspace textarea[aria-label=\"' + arguments[0] + '\"]')?.value ?? null;",
      label,
    );
  const result = () => textAreaValue("Result");
  const settledResult = (expected: string) => settled(result, expected);

  /** Sets the named field to a text of about `length` characters made in the page from `unit`. */
  async function pasteLongText(name: string, unit: string, length: number): Promise<void> {
    await form.setField(name, "");
    await form.execute(
      `const field = document.querySelector('[data-e2e-control="' + arguments[0] + '"]');
       const value = arguments[1].repeat(Math.ceil(arguments[2] / arguments[1].length));
       Object.getOwnPropertyDescriptor(Object.getPrototypeOf(field), 'value').set.call(field, value);
       field.dispatchEvent(new Event('input', { bubbles: true }));`,
      name,
      unit,
      length,
    );
  }

  /** Starts recording the longest time the page's main thread went without running a timer. */
  const watchStalls = () =>
    form.execute(
      `window.__longestStall = 0;
       let last = performance.now();
       clearInterval(window.__stallTimer);
       window.__stallTimer = setInterval(() => {
         const now = performance.now();
         window.__longestStall = Math.max(window.__longestStall, now - last);
         last = now;
       }, 20);`,
    );
  const longestStall = () => form.execute<number>("clearInterval(window.__stallTimer); return window.__longestStall;");

  /**
   * The longest stall the browser itself takes to show `length` characters pasted into a bare text
   * field of the page, with no tool listening: the cost any page pays for such a paste.
   */
  async function bareFieldStall(unit: string, length: number): Promise<number> {
    await watchStalls();
    await form.execute(
      `const field = document.createElement('input');
       field.id = 'e2e-bare-field';
       document.querySelector('.tool-workspace').append(field);
       field.value = arguments[0].repeat(Math.ceil(arguments[1] / arguments[0].length));`,
      unit,
      length,
    );
    await tests.browser.session.executeAsync(
      "const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 200)));",
    );
    await form.execute("document.getElementById('e2e-bare-field').remove();");
    return longestStall();
  }

  it("compares texts line by line and rewrites CSS, HTML and JavaScript", async () => {
    await form.openTool("/dev-utilities/diff-compare-files");
    expect(await form.sectionLabels()).toEqual(["Texts"]);
    await form.setField("Text 1 (Original)", "a\nb  c\nd");
    await form.setField("Text 2 (Modified)", "a\nb c\nx\nnew");
    await form.press("Compare");
    const rows = () =>
      form.execute<string[]>(
        "return [...document.querySelectorAll('.tool-workspace .devcmp-row')].map((row) => row.className.split('devcmp-row-')[1] + '|' + row.innerText.replace(/\\s+/g, ' ').trim());",
      );
    expect(await settled(rows, ["same|1 a", "change|2 ~ b c b c", "change|3 ~ d x", "add|4 + new"])).toEqual([
      "same|1 a",
      "change|2 ~ b c b c",
      "change|3 ~ d x",
      "add|4 + new",
    ]);
    expect(await form.resultCells()).toEqual([
      { label: "Added", value: "+1" },
      { label: "Removed", value: "-0" },
      { label: "Changed", value: "~2" },
    ]);
    // Editing keeps the last result until the next press; the option makes "b  c" equal to "b c".
    await form.setField("Text 2 (Modified)", "a");
    await form.execute("[...document.querySelectorAll('.tool-workspace label.check-option')].find((label) => label.textContent === ' Ignore whitespace differences').click();");
    expect((await form.resultCells())[1]).toEqual({ label: "Removed", value: "-0" });
    await form.setField("Text 2 (Modified)", "a\nb c\nd");
    await form.press("Compare");
    expect(await settled(() => form.resultValues(), ["+0", "-0", "~0"])).toEqual(["+0", "-0", "~0"]);

    await form.openTool("/code-formatters/css-beautifier");
    expect(await result()).toBeNull();
    await form.setField("Input", "a{color:red;background:blue} /* c */");
    await form.press("Beautify");
    expect(await settledResult("a {\n  color:red;\n  background:blue\n}\n\n/* c */")).toBe("a {\n  color:red;\n  background:blue\n}\n\n/* c */");
    await form.pick("Tab");
    await form.press("Beautify");
    expect(await settledResult("a {\n\tcolor:red;\n\tbackground:blue\n}\n\n/* c */")).toBe("a {\n\tcolor:red;\n\tbackground:blue\n}\n\n/* c */");
    await form.setField("Input", "a { color : red ; } /* c */");
    await form.press("Minify");
    expect(await settledResult("a{color:red;}")).toBe("a{color:red;}");
    expect(await form.copyWith("Copy")).toBe("a{color:red;}");

    await form.openTool("/code-formatters/html-beautifier");
    await form.setField("Input", "<div><p>Hello</p><br><ul><li>x</li></ul></div>");
    await form.pick("4 spaces");
    await form.press("Beautify");
    const html = "<div>\n    <p>Hello</p>\n    <br>\n    <ul>\n        <li>x</li>\n    </ul>\n</div>";
    expect(await settledResult(html)).toBe(html);

    await form.openTool("/code-formatters/javascript-beautifier");
    await form.setField("Input", "if(a){b();c()}else{d(1,2)}");
    await form.press("Beautify");
    const javascript = "if(a) {\n  b();\n  c()\n}\nelse {\n  d(1, 2)\n}";
    expect(await settledResult(javascript)).toBe(javascript);

    await form.openTool("/code-formatters/html-minifier");
    expect(await form.sectionLabels()).toEqual(["HTML Input"]);
    await form.setField("HTML Input", "<!-- note -->\n<p>One</p>\n<p>Two  words</p>\n");
    await form.press("Minify HTML");
    expect(await settled(() => textAreaValue("Minified Output"), "<p>One</p><p>Two words</p>")).toBe("<p>One</p><p>Two words</p>");
    const statistics = "Original: 43 bytes | Minified: 26 bytes | Saved: 40%";
    expect(await form.formulas()).toEqual([statistics]);
    // The line describes the last press, not the text edited since.
    await form.setField("HTML Input", "<p>x</p>");
    expect(await form.formulas()).toEqual([statistics]);
    expect(await form.copyWith("Copy HTML")).toBe("<p>One</p><p>Two words</p>");
    await form.setField("HTML Input", "<!-- only a comment -->");
    await form.press("Minify HTML");
    expect(await settled(() => form.sectionLabels(), ["HTML Input"])).toEqual(["HTML Input"]);

    await form.openTool("/code-formatters/css-inliner");
    await form.setField("HTML", '<p class="x">a</p><P>b</P><pre>c</pre><div class="header">d</div>');
    await form.setField("CSS", "p { color: red; }\n.header {\n  font-size: 16px;\n}\n#id { x: y }");
    await form.press("Inline CSS");
    const inlined = '<p style="color: red;" class="x">a</p><p style="color: red;">b</P><pre>c</pre><div class="header" style="font-size: 16px;">d</div>';
    expect(await settledResult(inlined)).toBe(inlined);
  });

  it("escapes hostile meta-tag values and saves the placeholder as a well-formed SVG", async () => {
    await form.openTool("/dev-utilities/meta-tag-generator");
    expect(await form.sectionLabels()).toEqual(["Basic SEO", "Social Media (Open Graph & Twitter)", "Generated HTML"]);
    expect(await form.optionTexts("Twitter Card Type")).toEqual(["Summary Large Image", "Summary"]);
    const empty = '\n<!-- Open Graph / Facebook -->\n<meta property="og:type" content="website">\n\n<!-- Twitter -->\n<meta property="twitter:card" content="summary_large_image">';
    expect(await textAreaValue("Generated HTML")).toBe(empty);
    await form.setField("Title", "Shop");
    await form.setField("Description", 'Best "deals" & <b>more</b>');
    await form.setField("OG Title (Optional)", '"><script>window.__injected = true</script>');
    await form.choose("Twitter Card Type", "Summary");
    const expected = [
      "<title>Shop</title>",
      '<meta name="description" content="Best &quot;deals&quot; &amp; &lt;b&gt;more&lt;/b&gt;">',
      "",
      "<!-- Open Graph / Facebook -->",
      '<meta property="og:type" content="website">',
      '<meta property="og:title" content="&quot;&gt;&lt;script&gt;window.__injected = true&lt;/script&gt;">',
      '<meta property="og:description" content="Best &quot;deals&quot; &amp; &lt;b&gt;more&lt;/b&gt;">',
      "",
      "<!-- Twitter -->",
      '<meta property="twitter:card" content="summary">',
      '<meta property="twitter:title" content="&quot;&gt;&lt;script&gt;window.__injected = true&lt;/script&gt;">',
      '<meta property="twitter:description" content="Best &quot;deals&quot; &amp; &lt;b&gt;more&lt;/b&gt;">',
    ].join("\n");
    expect(await settled(() => textAreaValue("Generated HTML"), expected)).toBe(expected);
    expect(await form.copyWith("Copy Meta Tags")).toBe(expected);
    // Parsed as HTML, the output holds the tags it shows and nothing more.
    expect(
      await form.execute<string[]>(
        "return [...new DOMParser().parseFromString(arguments[0], 'text/html').querySelectorAll('script, b, [onload]')].map((node) => node.outerHTML);",
        expected,
      ),
    ).toEqual([]);
    expect(await form.execute("return window.__injected ?? null;")).toBeNull();

    await files.openTool("/dev-utilities/placeholder-image-generator");
    expect(await form.sectionLabels()).toEqual(["Settings", "Preview"]);
    // The document the preview draws (the shell's engine gives no natural size for a picture without one).
    const preview = () =>
      form.execute<{ width: string; svg: string } | null>(
        `const image = document.querySelector('.tool-workspace img[alt="Placeholder preview"]');
         if (!image || !image.complete || image.naturalWidth === 0) return null;
         const bytes = Uint8Array.from(atob(image.src.split(',')[1]), (character) => character.charCodeAt(0));
         const svg = new TextDecoder().decode(bytes);
         return { width: new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement.getAttribute('width'), svg };`,
      );
    await tests.browser.session.waitFor(
      "const image = document.querySelector('.tool-workspace img[alt=\"Placeholder preview\"]'); return image.complete && image.naturalWidth > 0;",
      { what: "the preview" },
    );
    const defaultPreview = await preview();
    expect(defaultPreview?.width).toBe("600");
    expect(defaultPreview?.svg).toContain('font-size="50" fill="#666666"');
    expect(defaultPreview?.svg).toContain(">600 × 400</text>");
    expect(await form.copyWith("Copy HTML")).toMatch(/^<img src="data:image\/svg\+xml;base64,[A-Za-z0-9+/]+=*" alt="Placeholder" \/>$/);

    await form.setField("Width (px)", "333");
    await form.setField("Height (px)", "1000");
    await form.setField("Custom Text (Optional)", 'A & B <"x">');
    expect(await form.execute("return document.querySelector('[data-e2e-control=\"Custom Text (Optional)\"]').placeholder;")).toBe("333 × 1000");
    const saved = await files.saveBy("Download SVG");
    expect(saved.name).toBe("placeholder-333x1000.svg");
    const parsed = await form.execute<{ error: boolean; root: string; width: string; height: string; fontSize: string; text: string }>(
      `const document = new DOMParser().parseFromString(arguments[0], 'image/svg+xml');
       const root = document.documentElement;
       return {
         error: document.querySelector('parsererror') !== null,
         root: root.localName + ' ' + root.namespaceURI,
         width: root.getAttribute('width'),
         height: root.getAttribute('height'),
         fontSize: root.querySelector('text').getAttribute('font-size'),
         text: root.querySelector('text').textContent,
       };`,
      saved.bytes.toString("utf8"),
    );
    expect(parsed).toEqual({
      error: false,
      root: "svg http://www.w3.org/2000/svg",
      width: "333",
      height: "1000",
      fontSize: "41.625",
      text: 'A & B <"x">',
    });
    await form.setField("Width (px)", "abc");
    await form.setField("Custom Text (Optional)", "");
    expect(await settled(async () => (await preview())?.width, "1")).toBe("1");
  });

  it("takes megabytes pasted into the live pages without stalling them", async () => {
    const fiveMegabytes = 5 * 1024 * 1024;

    await form.openTool("/dev-utilities/meta-tag-generator");
    const baseline = await bareFieldStall('ab"<&', fiveMegabytes);
    await watchStalls();
    await pasteLongText("Title", 'ab"<&', fiveMegabytes);
    await tests.browser.session.waitFor(
      "return document.querySelector('.tool-workspace .result-preview-note')?.textContent.startsWith('Showing the first 100,000 of ') === true;",
      { what: "the long output's note", timeout: 20_000 },
    );
    await form.setField("Author", "Ann");
    expect(await settled(async () => (await textAreaValue("Generated HTML"))?.startsWith('<title>ab"&lt;&amp;ab"') ?? false, true)).toBe(true);
    const metaStall = await longestStall();
    console.log(`longest stall of the meta tags: ${Math.round(metaStall)} ms (bare field: ${Math.round(baseline)} ms)`);
    // Deriving and showing the tags adds at most a moment to what the browser takes for the paste.
    expect(metaStall).toBeLessThan(baseline + 1000);

    await form.openTool("/dev-utilities/placeholder-image-generator");
    const previewSource = "return document.querySelector('.tool-workspace img[alt=\"Placeholder preview\"]').src;";
    const shortSource = await form.execute<string>(previewSource);
    await watchStalls();
    await pasteLongText("Custom Text (Optional)", 'ab"<&', fiveMegabytes);
    await tests.browser.session.waitFor(
      `const image = document.querySelector('.tool-workspace img[alt="Placeholder preview"]');
       return image.src !== ${JSON.stringify(shortSource)} && image.complete && image.naturalWidth > 0;`,
      { what: "the long text's preview", timeout: 20_000 },
    );
    await form.setField("Width (px)", "800");
    await tests.browser.session.waitFor(
      "return atob(document.querySelector('.tool-workspace img[alt=\"Placeholder preview\"]').src.split(',')[1]).startsWith('<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\"');",
      { what: "the wider preview", timeout: 20_000 },
    );
    // The copied tag carries the whole text, though the preview draws only what fits.
    await form.execute("window.__copiedTexts = [];");
    await form.press("Copy HTML");
    const copiedLength = await tests.browser.session.waitFor<number>("return window.__copiedTexts[0]?.length ?? false;", { what: "the copied tag" });
    // The shell's engine keeps at most 524,288 characters of a text field; Base64 grows the text by a third.
    const fieldLength = await form.execute<number>("return document.querySelector('[data-e2e-control=\"Custom Text (Optional)\"]').value.length;");
    expect(fieldLength).toBeGreaterThanOrEqual(524_288);
    expect(copiedLength).toBeGreaterThan((fieldLength * 4) / 3);
    const placeholderStall = await longestStall();
    console.log(`longest stall of the placeholder: ${Math.round(placeholderStall)} ms`);
    expect(placeholderStall).toBeLessThan(baseline + 1000);
  });
});
