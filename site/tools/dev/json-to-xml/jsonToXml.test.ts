import { describe, expect, it } from "vitest";
import { BLANK_JSON_MESSAGE, elementName, invalidRootNameMessage, jsonToXml, XML_DECLARATION } from "./jsonToXml";

const xml = (...lines: string[]) => `${[XML_DECLARATION, ...lines].join("\n")}\n`;

describe("jsonToXml", () => {
  it.each<[string, string, string]>([
    ['{"name": "John", "age": 30}', "", xml("<root>", "  <name>John</name>", "  <age>30</age>", "</root>")],
    ['{"a":[1,2]}', "", xml("<root>", "  <a>1</a>", "  <a>2</a>", "</root>")],
    ['{"1st key":null,"b":{},"c":[],"d":true}', "", xml("<root>", "  <_1st_key />", "  <b />", "  <d>true</d>", "</root>")],
    ["[1,{\"x\":\"y\"}]", " items ", xml("<items>1</items>", "<items>", "  <x>y</x>", "</items>")],
    ["[]", "", xml()],
    ["null", "", xml("<root />")],
    ['{"t":"<a href=\\"x\\">Tom & Jerry\'s</a>"}', "", xml("<root>", "  <t>&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&apos;s&lt;/a&gt;</t>", "</root>")],
    // Integer-like keys come first; nesting adds two spaces per level.
    ['{"z":{"y":{"x":1}},"10":"ten","2":"two"}', "", xml(
      "<root>", "  <_2>two</_2>", "  <_10>ten</_10>", "  <z>", "    <y>", "      <x>1</x>", "    </y>", "  </z>", "</root>",
    )],
    ["1e21", "n", xml("<n>1e+21</n>")],
  ])("converts %s under %j", (input, root, output) => {
    expect(jsonToXml(input, root)).toEqual({ ok: true, text: output });
  });

  it.each([
    ["key", "key"],
    ["1st key", "_1st_key"],
    ["a.b-c_d", "a.b-c_d"],
    ["-x", "_-x"],
    ["é:ü", "___"],
    ["", "_"],
  ])("names the key %j %j", (key, name) => {
    expect(elementName(key)).toBe(name);
  });

  it("reports blank input, invalid JSON and a root name that is not an XML name", () => {
    expect(jsonToXml("  \n", "")).toEqual({ ok: false, message: BLANK_JSON_MESSAGE });
    const invalid = jsonToXml("{a:1}", "");
    expect(!invalid.ok && invalid.message).toMatch(/^Invalid JSON: \S/);
    expect(jsonToXml("1", "my root")).toEqual({ ok: false, message: invalidRootNameMessage("my root") });
    expect(jsonToXml("1", "9lives")).toEqual({ ok: false, message: invalidRootNameMessage("9lives") });
    expect(jsonToXml("1", "données").ok).toBe(true);
  });
});
