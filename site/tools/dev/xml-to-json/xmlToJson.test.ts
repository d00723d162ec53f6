// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { declaresEntities } from "../dataFormats/doctype";
import { BLANK_XML_MESSAGE, ENTITY_DECLARATIONS_MESSAGE, xmlToJson } from "./xmlToJson";

const json = (input: string) => {
  const outcome = xmlToJson(input);
  if (!outcome.ok) throw new Error(outcome.message);
  return JSON.parse(outcome.text) as unknown;
};

describe("xmlToJson", () => {
  it.each<[string, unknown]>([
    ['<root><item id="1">Hello</item></root>', { root: { item: { "@id": "1", "#text": "Hello" } } }],
    ["<root><item>a</item><item>b</item><x/></root>", { root: { item: ["a", "b"], x: "" } }],
    ["<a>text<b>x</b>more<!-- c --><?pi d?></a>", { a: { b: "x" } }],
    ['<a k="v" j="w"><b/><c n="1"/><b> 2 </b></a>', { a: { "@k": "v", "@j": "w", b: ["", "2"], c: { "@n": "1" } } }],
    ["<x:a xmlns:x='urn:x'><x:b>  <![CDATA[<y>]]>  </x:b></x:a>", { "x:a": { "@xmlns:x": "urn:x", "x:b": "<y>" } }],
    ["<n>42</n>", { n: "42" }],
    ["<r><__proto__>p</__proto__></r>", { r: JSON.parse('{"__proto__":"p"}') }],
  ])("converts %s", (input, value) => {
    expect(json(input)).toEqual(value);
  });

  it("writes two-space JSON", () => {
    expect(xmlToJson("<a><b>1</b></a>")).toEqual({ ok: true, text: '{\n  "a": {\n    "b": "1"\n  }\n}' });
  });

  it("reports blank input and the parser's error", () => {
    expect(xmlToJson(" \n")).toEqual({ ok: false, message: BLANK_XML_MESSAGE });
    const broken = xmlToJson("<a><b></a>");
    expect(!broken.ok && broken.message).toMatch(/^Invalid XML: \S/);
  });

  it("refuses a document whose DOCTYPE declares entities before parsing it", () => {
    const laughs = [
      '<?xml version="1.0"?>',
      "<!DOCTYPE lolz [",
      ' <!ENTITY lol "lol">',
      ...Array.from({ length: 9 }, (_, level) => ` <!ENTITY lol${level + 1} "${`&lol${level || ""};`.repeat(10)}">`),
      "]>",
      "<lolz>&lol9;</lolz>",
    ].join("\n");
    expect(xmlToJson(laughs, () => {
      throw new Error("parsed");
    })).toEqual({ ok: false, message: ENTITY_DECLARATIONS_MESSAGE });
  });

  it("reports other failures as parsing errors", () => {
    expect(xmlToJson("<a/>", () => {
      throw new Error("boom");
    })).toEqual({ ok: false, message: "Error parsing XML: boom" });
  });
});

describe("declaresEntities", () => {
  it.each<[string, boolean]>([
    ['<!DOCTYPE a [<!ENTITY x "y">]><a/>', true],
    ['\uFEFF<?xml version="1.0"?>\n<!-- c -->\n<!DOCTYPE a [\n<!ENTITY % p "q">\n]>\n<a/>', true],
    ['<!DOCTYPE a SYSTEM "a.dtd"><a/>', false],
    ["<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]><a>&lt;!ENTITY</a>", false],
    ['<!DOCTYPE a [<!ATTLIST a b CDATA "<!ENTITY">]><a/>', false],
    ["<!DOCTYPE a [<!-- <!ENTITY x 'y'> -->]><a/>", false],
    ["<a><![CDATA[<!DOCTYPE a [<!ENTITY x 'y'>]>]]></a>", false],
    ["<!-- <!DOCTYPE a [<!ENTITY x 'y'>]> --><a/>", false],
  ])("%j: %s", (text, declares) => {
    expect(declaresEntities(text)).toBe(declares);
  });
});
