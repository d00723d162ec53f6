// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { DEFAULT_STRIP_HTML_OPTIONS, stripHtmlTags, type StripHtmlOptions } from "./stripHtmlTags";

const both = DEFAULT_STRIP_HTML_OPTIONS;
const neither: StripHtmlOptions = { preserveLineBreaks: false, decodeEntities: false };
const breaksOnly: StripHtmlOptions = { preserveLineBreaks: true, decodeEntities: false };
const entitiesOnly: StripHtmlOptions = { preserveLineBreaks: false, decodeEntities: true };

describe("stripHtmlTags", () => {
  it.each<[string, StripHtmlOptions, string]>([
    ["<p>One</p><p>Two</p>", both, "One\nTwo\n"],
    ["<ul><li>a</li><li>b</li></ul>", both, "a\nb\n\n"],
    ["a<br>b<BR/>c<br  />d<br/ >e", breaksOnly, "a\nb\nc\nde"],
    ["<H2>T</H2><tr>x</TR><Blockquote>q</BLOCKQUOTE><ol><li>i</ol>end", breaksOnly, "T\nx\nq\ni\n\nend"],
    ['<div class="x">a</div ><p>b</p>', breaksOnly, "ab\n"],
    ["<p>One</p><p>Two</p>", neither, "OneTwo"],
    ["&amp;lt;b&amp;gt; &lt;i&gt;", entitiesOnly, "<b> <i>"],
    ["&amp;lt;b&amp;gt;", neither, "&lt;b&gt;"],
    ["&amp;amp;lt;", both, "&lt;"],
    ["<p>\n  indented &amp;nbsp;x</p>", entitiesOnly, "\n  indented \u00a0x"],
    ["&amp;#13;\r\n", entitiesOnly, "\r\n"],
    ["<p>a</p><script>var x = 1 < 2;</script><style>p{}</style>", neither, "avar x = 1 < 2;p{}"],
    ["<script>head()</script><p>body</p>", neither, "body"],
    ["<unknown>kept</unknown> <b>text</b>", neither, "kept text"],
    ["  \n\t ", both, ""],
  ])("‹%s› %o gives ‹%s›", (html, options, expected) => {
    expect(stripHtmlTags(html, options)).toBe(expected);
  });

  it("falls back to removing every sequence from < to the next > when parsing fails", () => {
    const failingParser = () => {
      throw new Error("no parser");
    };
    expect(stripHtmlTags("<p>a<b</p> 1 > 0 <i", both, failingParser)).toBe("a 1 > 0 <i");
    const bodilessParser = () => ({ body: null }) as unknown as Document;
    expect(stripHtmlTags("<b>x</b>", both, bodilessParser)).toBe("x");
  });
});
