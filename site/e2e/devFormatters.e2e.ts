// The code formatters (JSON, syntax highlighting, SQL) and the data format converters: main paths, bad
// input, hostile code kept inert, and large inputs converted without freezing the page.

import { writeFileSync } from "node:fs";
import { describe, expect, it } from "vitest";

import { TOO_FEW_ROWS_MESSAGE, unclosedQuoteMessage } from "../tools/dev/csv-to-json/csvToJson";
import { XML_DECLARATION } from "../tools/dev/json-to-xml/jsonToXml";
import { ENTITY_DECLARATIONS_MESSAGE } from "../tools/dev/xml-to-json/xmlToJson";
import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { browserPerFile } from "./harness/toolForms";

// Markup that would run script or load an image if any view read the user's text as markup.
const HOSTILE = '<img src=x onerror="window.__pwned=1"></script><script>window.__pwned=2</script>';

describe(`code formatters and data converters (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;

  const valueOf = (ariaLabel: string) =>
    form.execute<string | null>(
      "return document.querySelector('.tool-workspace textarea[aria-label=\"' + arguments[0] + '\"]')?.value ?? null;",
      ariaLabel,
    );
  const errorText = () => form.textOf(".tool-error");
  const waitForValue = (ariaLabel: string, expected: string | null) => settled(() => valueOf(ariaLabel), expected);
  // The panel's text and its coloured pieces, and whether anything in it or the page was read as markup.
  const panel = (label: string) =>
    form.execute<{ text: string; pieces: string[][]; elements: string[]; pwned: unknown } | null>(
      `const panel = document.querySelector('.tool-workspace pre[aria-label="' + arguments[0] + '"]');
       if (!panel) return null;
       return {
         text: panel.textContent,
         pieces: [...panel.querySelectorAll('span')].map((span) => [span.textContent, getComputedStyle(span).color]),
         elements: [...new Set([...panel.querySelectorAll('*')].map((element) => element.tagName))],
         pwned: window.__pwned ?? null,
       };`,
      label,
    );
  const screenshot = async (name: string) => {
    if (process.env.E2E_SCREENSHOTS) writeFileSync(`/tmp/${name}-${currentEngine()}.png`, await tests.browser.session.screenshot());
  };

  it("beautifies, minifies and validates JSON, highlights code inertly and formats SQL", async () => {
    await form.openTool("/code-formatters/json-formatter");
    expect(await form.sectionLabels()).toEqual(["Input", "Indent"]);
    await form.setField("Input", '{"b":1,"2":true,"a":null,"s":"room 12"}');
    await form.press("Beautify");
    const beautified = '{\n  "2": true,\n  "b": 1,\n  "a": null,\n  "s": "room 12"\n}';
    await settled(async () => (await panel("Formatted JSON"))?.text, beautified);
    expect(await panel("Formatted JSON")).toEqual({
      text: beautified,
      pieces: [
        ['"2"', "rgb(192, 132, 252)"],
        ["true", "rgb(249, 115, 22)"],
        ['"b"', "rgb(192, 132, 252)"],
        ["1", "rgb(249, 168, 212)"],
        ['"a"', "rgb(192, 132, 252)"],
        ["null", "rgb(107, 114, 128)"],
        ['"s"', "rgb(192, 132, 252)"],
        ['"room 12"', "rgb(165, 214, 255)"],
      ],
      elements: ["CODE", "SPAN"],
      pwned: null,
    });
    expect(await form.sectionLabels()).toEqual(["Input", "Indent", "Result"]);
    expect(await form.textOf(".devcode-length")).toBe(`${beautified.length} characters`);
    expect(await form.copyWith("Copy")).toBe(beautified);
    await screenshot("devfmt-json-result");

    await form.pick("Tab");
    await form.setField("Input", "[ 1.50 , 2e2 ]");
    await form.press("Minify");
    await settled(async () => (await panel("Formatted JSON"))?.text, "[1.5,200]");
    expect((await panel("Formatted JSON"))?.text).toBe("[1.5,200]");
    await form.press("Beautify");
    await settled(async () => (await panel("Formatted JSON"))?.text, "[\n\t1.5,\n\t200\n]");
    expect((await panel("Formatted JSON"))?.text).toBe("[\n\t1.5,\n\t200\n]");

    await form.setField("Input", `{"html": ${JSON.stringify(HOSTILE)}}`);
    await form.press("Beautify");
    await settled(async () => (await panel("Formatted JSON"))?.text.includes("<img"), true);
    const hostileJson = await panel("Formatted JSON");
    expect(hostileJson?.elements).toEqual(["CODE", "SPAN"]);
    expect(hostileJson?.pwned).toBeNull();

    await form.setField("Input", "{'a': 1,}");
    await form.press("Minify");
    await settled(form.sectionLabels, ["Input", "Indent", "❌ Validation Error"]);
    expect(await form.sectionLabels()).toEqual(["Input", "Indent", "❌ Validation Error"]);
    expect(((await form.textOf(".devcode-error-text")) ?? "").length).toBeGreaterThan(0);
    await form.setField("Input", "");
    await form.press("Beautify");
    expect(await form.sectionLabels()).toEqual(["Input", "Indent", "❌ Validation Error"]);
    await screenshot("devfmt-json-error");

    await form.openTool("/code-formatters/syntax-highlighter");
    expect(await form.sectionLabels()).toEqual(["Code", "Language"]);
    await form.setField("Code", 'const n = 42; // the answer\nlet s = "#1 // x";');
    await form.press("Highlight");
    await settled(async () => (await panel("Highlighted code"))?.pieces.length, 5);
    expect((await panel("Highlighted code"))?.pieces).toEqual([
      ["const", "rgb(192, 132, 252)"],
      ["42", "rgb(249, 168, 212)"],
      ["// the answer", "rgb(107, 114, 128)"],
      ["let", "rgb(192, 132, 252)"],
      ['"#1 // x"', "rgb(165, 214, 255)"],
    ]);
    const hostileCode = `${HOSTILE}\n<style>p { color: #c084fc }</style>`;
    await form.setField("Code", hostileCode);
    await form.pick("Html");
    await form.press("Highlight");
    await settled(async () => (await panel("Highlighted code"))?.text, hostileCode);
    const preview = await panel("Highlighted code");
    expect(preview?.text).toBe(hostileCode);
    expect(preview?.elements).toEqual(["CODE", "SPAN"]);
    expect(preview?.pwned).toBeNull();
    const source = await form.fieldValue("HTML Source");
    expect(source.startsWith('<pre><code>&lt;<span style="color: #c084fc; font-weight: 600">img</span> src=x')).toBe(true);
    // In HTML a "#" starts a comment to the end of the line, and nothing inside the comment is coloured again.
    expect(source.endsWith('<span style="color: #6b7280; font-style: italic">#c084fc }&lt;/style&gt;</span></code></pre>')).toBe(true);
    // Read back as markup, the source gives the code as text.
    expect(
      await form.execute("const probe = document.createElement('div'); probe.innerHTML = arguments[0]; return probe.textContent;", source),
    ).toBe(hostileCode);
    expect(await form.copyWith("Copy HTML")).toBe(source);
    expect(await form.execute("return window.__pwned ?? null")).toBeNull();
    await screenshot("devfmt-syntax");

    await form.openTool("/code-formatters/sql-formatter");
    expect(await form.optionTexts("SQL dialect")).toEqual(["Standard SQL", "MySQL", "PostgreSQL", "SQLite"]);
    await form.setField("SQL Input", "select a,b from t where x=1");
    await form.press("Format SQL");
    expect(await waitForValue("Formatted Output", "select\n  a,\n  b\nfrom\n  t\nwhere\n  x = 1")).toBe(
      "select\n  a,\n  b\nfrom\n  t\nwhere\n  x = 1",
    );
    expect(await form.copyWith("Copy SQL")).toBe("select\n  a,\n  b\nfrom\n  t\nwhere\n  x = 1");
    await form.choose("SQL dialect", "PostgreSQL");
    await form.setField("SQL Input", 'select "a from t');
    await form.press("Format SQL");
    expect(await settled(async () => (await errorText())?.startsWith("❌ Parse error:"), true)).toBe(true);
    // The earlier output stays under the error.
    expect(await valueOf("Formatted Output")).toBe("select\n  a,\n  b\nfrom\n  t\nwhere\n  x = 1");
    await screenshot("devfmt-sql");
  });

  it("converts CSV, JSON and XML and reports bad input", async () => {
    await form.openTool("/dev-converters/csv-to-json");
    await form.setField("CSV Input", 'name,age\nJohn,30\n\n"Doe, ""Jane""",\n');
    await form.press("Convert to JSON");
    const people = '[\n  {\n    "name": "John",\n    "age": 30\n  },\n  {\n    "name": "Doe, \\"Jane\\"",\n    "age": ""\n  }\n]';
    expect(await waitForValue("JSON Output", people)).toBe(people);
    expect(await form.copyWith("Copy JSON")).toBe(people);
    await form.setField("CSV Input", 'a,b\n1,"two\n3,4');
    await form.press("Convert to JSON");
    expect(await settled(errorText, `❌ ${unclosedQuoteMessage(2)}`)).toBe(`❌ ${unclosedQuoteMessage(2)}`);
    expect(await valueOf("JSON Output")).toBe(people);
    await form.setField("CSV Input", "name,age");
    await form.press("Convert to JSON");
    expect(await settled(errorText, `❌ ${TOO_FEW_ROWS_MESSAGE}`)).toBe(`❌ ${TOO_FEW_ROWS_MESSAGE}`);
    await screenshot("devfmt-csv");

    await form.openTool("/dev-converters/json-to-csv");
    await form.setField("JSON Input", '[{"a":1},{"b":"x,y"}]');
    await form.press("Convert to CSV");
    expect(await waitForValue("CSV Output", 'a,b\n1,\n,"x,y"')).toBe('a,b\n1,\n,"x,y"');
    await form.setField("JSON Input", "[{a:1}]");
    await form.press("Convert to CSV");
    expect(await settled(async () => /^❌ \S/.test((await errorText()) ?? ""), true)).toBe(true);
    expect(await valueOf("CSV Output")).toBe('a,b\n1,\n,"x,y"');
    await form.setField("JSON Input", "[]");
    await form.press("Convert to CSV");
    expect(await waitForValue("CSV Output", null)).toBeNull();
    expect(await errorText()).toBeNull();

    await form.openTool("/dev-converters/json-to-xml");
    expect(await form.fieldValue("Root Element Name")).toBe("root");
    await form.setField("JSON Input", '{"name": "John", "age": 30, "1st key": null}');
    await form.setField("Root Element Name", " person ");
    await form.press("Convert to XML");
    const person = `${XML_DECLARATION}\n<person>\n  <name>John</name>\n  <age>30</age>\n  <_1st_key />\n</person>\n`;
    expect(await waitForValue("XML Output", person)).toBe(person);
    expect(await form.copyWith("Copy")).toBe(person);
    await form.setField("JSON Input", "{oops}");
    await form.press("Convert to XML");
    expect(await settled(async () => (await errorText())?.startsWith("Invalid JSON: "), true)).toBe(true);
    expect(await valueOf("XML Output")).toBeNull();
    await form.setField("JSON Input", " ");
    await form.press("Convert to XML");
    expect(await settled(errorText, "Please enter JSON.")).toBe("Please enter JSON.");

    await form.openTool("/dev-converters/xml-to-json");
    await form.setField("XML Input", '<root><item id="1">Hello</item><item>Bye</item></root>');
    await form.press("Convert to JSON");
    const items = '{\n  "root": {\n    "item": [\n      {\n        "@id": "1",\n        "#text": "Hello"\n      },\n      "Bye"\n    ]\n  }\n}';
    expect(await waitForValue("JSON Output", items)).toBe(items);
    await form.setField("XML Input", "<root><a></root>");
    await form.press("Convert to JSON");
    expect(await settled(async () => /^Invalid XML: \S/.test((await errorText()) ?? ""), true)).toBe(true);
    expect(await valueOf("JSON Output")).toBeNull();
    const laughs = [
      '<?xml version="1.0"?>',
      '<!DOCTYPE lolz [<!ENTITY lol "lol">',
      ...Array.from({ length: 9 }, (_, level) => `<!ENTITY lol${level + 1} "${`&lol${level || ""};`.repeat(10)}">`),
      "]>",
      "<lolz>&lol9;</lolz>",
    ].join("\n");
    await form.setField("XML Input", laughs);
    await form.press("Convert to JSON");
    expect(await settled(errorText, ENTITY_DECLARATIONS_MESSAGE)).toBe(ENTITY_DECLARATIONS_MESSAGE);
    await screenshot("devfmt-xml");
  });

  it("formats a 10 MB JSON, converts a 100,000-row CSV and formats long SQL off the click", async () => {
    // Fills a text area with a large text made in the page, as pasting would.
    const fillInPage = (ariaLabel: string, makeText: string) =>
      form.execute(
        `const field = document.querySelector('.tool-workspace textarea[aria-label="' + arguments[0] + '"]');
         const text = (${makeText})();
         Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(field, text);
         field.dispatchEvent(new Event('input', { bubbles: true }));
         return text.length;`,
        ariaLabel,
      );
    // How long the page takes to answer a script while the work runs.
    const answerTime = async () => {
      const started = Date.now();
      await form.execute("return 1");
      return Date.now() - started;
    };

    await form.openTool("/code-formatters/json-formatter");
    const inputLength = await fillInPage(
      "Input",
      `() => JSON.stringify(Array.from({ length: 160000 }, (_, index) => ({ id: index, name: 'item ' + index, tags: ['a', 'b'], price: index / 4 })))`,
    );
    expect(inputLength).toBeGreaterThan(10_000_000);
    await form.press("Beautify");
    expect(await answerTime()).toBeLessThan(1000);
    const result = await tests.browser.session.waitFor<{ note: string; length: string; shown: number }>(
      `const note = document.querySelector('.tool-workspace .result-preview-note');
       if (!note) return null;
       return {
         note: note.textContent,
         length: document.querySelector('.devcode-length').textContent,
         shown: document.querySelector('pre[aria-label="Formatted JSON"]').textContent.length,
       };`,
      { timeout: 60_000, what: "the formatted JSON" },
    );
    expect(result.shown).toBe(50_000);
    // The length is grouped as the page's locale groups digits (the shell's default locale may not group).
    const formattedLength = Number(result.length.replace(/\D/g, ""));
    expect(formattedLength).toBeGreaterThan(10_000_000);
    expect(result.length).toBe(`${await form.execute<string>("return arguments[0].toLocaleString()", formattedLength)} characters`);
    expect(result.note).toMatch(/^Showing the first 50,000 of \d{2},\d{3},\d{3} characters\. Copying takes the whole text\.$/);
    expect(await form.execute("return document.querySelector('.tool-workspace .btn-primary').textContent")).toBe("Beautify");

    await form.openTool("/dev-converters/csv-to-json");
    await fillInPage(
      "CSV Input",
      `() => 'id,name,score\\n' + Array.from({ length: 100000 }, (_, index) => index + ',"name ' + index + '",' + (index % 7)).join('\\n')`,
    );
    await form.press("Convert to JSON");
    expect(await answerTime()).toBeLessThan(1000);
    const note = await tests.browser.session.waitFor<string>(
      "return document.querySelector('.tool-workspace .result-preview-note')?.textContent ?? null",
      { timeout: 60_000, what: "the JSON output" },
    );
    expect(note).toMatch(/^Showing the first 100,000 of \d{1,2},\d{3},\d{3} characters\. Copying takes the whole text\.$/);
    expect((await valueOf("JSON Output"))?.startsWith('[\n  {\n    "id": 0,\n    "name": "name 0",\n    "score": 0\n  },')).toBe(true);

    await form.openTool("/code-formatters/sql-formatter");
    await fillInPage("SQL Input", `() => 'select a, b from t where x = 1;\\n'.repeat(1500)`);
    await form.press("Format SQL");
    expect(await answerTime()).toBeLessThan(1000);
    const formatted = await tests.browser.session.waitFor<string>(
      "return document.querySelector('.tool-workspace textarea[aria-label=\"Formatted Output\"]')?.value ?? null",
      { timeout: 60_000, what: "the formatted SQL" },
    );
    const query = "select\n  a,\n  b\nfrom\n  t\nwhere\n  x = 1;";
    expect(formatted).toBe(Array.from({ length: 1500 }, () => query).join("\n\n"));
  });
});
