import { describe, expect, it } from "vitest";
import { INITIAL_OPEN_GRAPH_FIELDS, openGraphTags, previewDescription, type OpenGraphFields } from "./openGraph";

const tags = (fields: Partial<OpenGraphFields>) => openGraphTags({ ...INITIAL_OPEN_GRAPH_FIELDS, ...fields });

describe("openGraphTags", () => {
  it("writes only the type and the default locale when every text field is empty", () => {
    expect(tags({})).toBe('<meta property="og:type" content="website" />\n<meta property="og:locale" content="en_US" />');
  });

  it("writes only the type when the locale is blank too", () => {
    expect(tags({ locale: "  ", type: "product" })).toBe('<meta property="og:type" content="product" />');
  });

  it("writes every property in order, trimmed", () => {
    expect(
      tags({
        title: " My Page ",
        description: "About it",
        url: "https://example.com/",
        imageUrl: "https://example.com/a.png",
        siteName: "Example",
        type: "article",
        locale: " fr_FR ",
      }).split("\n"),
    ).toEqual([
      '<meta property="og:title" content="My Page" />',
      '<meta property="og:description" content="About it" />',
      '<meta property="og:url" content="https://example.com/" />',
      '<meta property="og:image" content="https://example.com/a.png" />',
      '<meta property="og:site_name" content="Example" />',
      '<meta property="og:type" content="article" />',
      '<meta property="og:locale" content="fr_FR" />',
    ]);
  });

  it.each([
    ['Say "hi"', "Say &quot;hi&quot;"],
    ["Tom & Jerry", "Tom &amp; Jerry"],
    ['"><script>alert(1)</script>', "&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;"],
    ["&amp; already", "&amp;amp; already"],
    ["it's", "it's"],
  ])("escapes %s", (title, escaped) => {
    expect(tags({ title }).split("\n")[0]).toBe(`<meta property="og:title" content="${escaped}" />`);
  });

  it("escapes every field, not only the title", () => {
    const output = tags({ description: "<b>", url: "a&b", imageUrl: '"', siteName: ">", locale: "<" });
    const values = [...output.matchAll(/content="([^"]*)"/g)].map((match) => match[1]);
    expect(values).toEqual(["&lt;b&gt;", "a&amp;b", "&quot;", "&gt;", "website", "&lt;"]);
  });
});

describe("previewDescription", () => {
  it.each([
    ["", ""],
    ["x".repeat(150), "x".repeat(150)],
    ["x".repeat(151), `${"x".repeat(150)}...`],
    // A character outside the BMP is not cut in half.
    [`${"x".repeat(149)}😀😀`, `${"x".repeat(149)}😀...`],
  ])("cuts %j", (description, expected) => {
    expect(previewDescription(description)).toBe(expected);
  });
});
