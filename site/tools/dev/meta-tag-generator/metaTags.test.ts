import { describe, expect, it } from "vitest";
import { EMPTY_META_TAG_FIELDS, metaTagText, type MetaTagFields } from "./metaTags";

const text = (fields: Partial<MetaTagFields>) => metaTagText({ ...EMPTY_META_TAG_FIELDS, ...fields });

describe("metaTagText", () => {
  it.each<[string, Partial<MetaTagFields>, string[]]>([
    [
      "every field empty",
      {},
      ["", "<!-- Open Graph / Facebook -->", '<meta property="og:type" content="website">', "", "<!-- Twitter -->", '<meta property="twitter:card" content="summary_large_image">'],
    ],
    [
      "only a title",
      { title: "My Page", cardType: "summary" },
      [
        "<title>My Page</title>",
        "",
        "<!-- Open Graph / Facebook -->",
        '<meta property="og:type" content="website">',
        '<meta property="og:title" content="My Page">',
        "",
        "<!-- Twitter -->",
        '<meta property="twitter:card" content="summary">',
        '<meta property="twitter:title" content="My Page">',
      ],
    ],
    [
      "every field, an Open Graph description overriding the description in the social tags only",
      {
        title: "T",
        description: "D",
        keywords: "a, b",
        author: "Ann",
        openGraphTitle: "OG T",
        openGraphDescription: "OG D",
        imageUrl: "https://x.test/i.png",
        siteUrl: "https://x.test/",
      },
      [
        "<title>T</title>",
        '<meta name="description" content="D">',
        '<meta name="keywords" content="a, b">',
        '<meta name="author" content="Ann">',
        "",
        "<!-- Open Graph / Facebook -->",
        '<meta property="og:type" content="website">',
        '<meta property="og:url" content="https://x.test/">',
        '<meta property="og:title" content="OG T">',
        '<meta property="og:description" content="OG D">',
        '<meta property="og:image" content="https://x.test/i.png">',
        "",
        "<!-- Twitter -->",
        '<meta property="twitter:card" content="summary_large_image">',
        '<meta property="twitter:url" content="https://x.test/">',
        '<meta property="twitter:title" content="OG T">',
        '<meta property="twitter:description" content="OG D">',
        '<meta property="twitter:image" content="https://x.test/i.png">',
      ],
    ],
  ])("%s", (_case, fields, lines) => {
    expect(text(fields)).toBe(lines.join("\n"));
  });

  it.each<[Partial<MetaTagFields>, string]>([
    [{ title: "A</title><script>alert(1)</script>" }, "<title>A&lt;/title&gt;&lt;script&gt;alert(1)&lt;/script&gt;</title>"],
    [{ description: 'x" onload="alert(1)' }, '<meta name="description" content="x&quot; onload=&quot;alert(1)">'],
    [{ author: "Tom & Jerry <tj>" }, '<meta name="author" content="Tom &amp; Jerry &lt;tj&gt;">'],
    [{ imageUrl: 'https://x.test/a?b=1&c="2"' }, '<meta property="og:image" content="https://x.test/a?b=1&amp;c=&quot;2&quot;">'],
    [{ title: 'Say "hi"' }, '<meta property="twitter:title" content="Say &quot;hi&quot;">'],
  ])("escapes the hostile value %j", (fields, line) => {
    const lines = text(fields).split("\n");
    expect(lines).toContain(line);
    // No value opens a tag of its own or leaves an attribute.
    expect(lines.join("\n")).not.toMatch(/<script|" onload=/);
  });
});
