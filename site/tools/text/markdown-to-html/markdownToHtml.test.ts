import { describe, expect, it } from "vitest";
import { markdownToHtml } from "./markdownToHtml";

describe("markdownToHtml", () => {
  it.each([
    ["# Title", "<h1>Title</h1>"],
    ["#Title", "<p>#Title</p>"],
    ["- a\n- b", "<ul><li>a</li>\n<li>b</li></ul>"],
    ["1. one", "<li>one</li>"],
    ["Some **bold** text", "Some <strong>bold</strong> text"],
    ["a\n\nb", "<p>a</p>\n<p>b</p>"],
  ])("%j → %j", (markdown, html) => {
    expect(markdownToHtml(markdown)).toBe(html);
  });

  it.each([
    ["headings, six hashes first", "## Sub\n###### six\n####### seven", "<h2>Sub</h2>\n<h6>six</h6>\n<p>####### seven</p>"],
    ["rule", "---", "<hr>"],
    ["emphasis", "***both*** **b** *i* ~~gone~~", "<strong><em>both</em></strong> <strong>b</strong> <em>i</em> <del>gone</del>"],
    ["image before link", "![alt](a.png) [site](http://x)", '<img src="a.png" alt="alt"> <a href="http://x">site</a>'],
    ["empty image text", "![](a.png)", '<img src="a.png" alt="">'],
    ["quote", "> quoted", "<blockquote>quoted</blockquote>"],
    ["star bullet", "* star", "<ul><li>star</li></ul>"],
    ["inline code", "`x < y` here", "<code>x < y</code> here"],
    ["trimmed paragraphs, blank lines dropped", "  padded  \n   \nnext", "<p>padded</p>\n<p>next</p>"],
    ["a later tag keeps a line out of a paragraph", "ab <em>c</em>", "ab <em>c</em>"],
    ["an upper-case tag does not", "<B>x</B>", "<p><B>x</B></p>"],
  ])("%s", (_, markdown, html) => {
    expect(markdownToHtml(markdown)).toBe(html);
  });

  it("takes the shortest fenced block, across lines, with its word as class and no escaping", () => {
    // Later steps still see the block's lines: its closing line is wrapped as a paragraph.
    const markdown = "```js\nif (a < b) x();\n```\ntext\n```\nb\n```";
    expect(markdownToHtml(markdown)).toBe(
      '<pre><code class="js">if (a < b) x();\n<p></code></pre></p>\n<p>text</p>\n<pre><code class="">b\n<p></code></pre></p>',
    );
  });

  it("makes one list per run of item lines", () => {
    // The run takes the line break after its last item, so the closing tag stands on a line of its own.
    expect(markdownToHtml("- a\n- b\n\n- c")).toBe("<ul><li>a</li>\n<li>b</li>\n<p></ul></p>\n<ul><li>c</li></ul>");
  });

  it("keeps dollar signs of the content literally", () => {
    expect(markdownToHtml("**$1 and $&**")).toBe("<strong>$1 and $&</strong>");
  });

  it("gives an empty result for empty or blank input", () => {
    expect(markdownToHtml("")).toBe("");
    expect(markdownToHtml(" \n \n")).toBe("");
  });
});
