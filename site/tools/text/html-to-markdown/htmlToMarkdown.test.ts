import { describe, expect, it } from "vitest";
import { htmlToMarkdown } from "./htmlToMarkdown";

describe("htmlToMarkdown", () => {
  it.each([
    ["<p>One<br>Two <b>bold</b></p>", "One\nTwo **bold**"],
    ['<img src="x.png" alt="X"> <i>hi</i>', "![X](x.png) *hi*"],
    ["<ol><li>a</li><li>b</li></ol>", "1. a\n2. b"],
    ["&amp;lt;", "<"],
  ])("%j → %j", (html, markdown) => {
    expect(htmlToMarkdown(html)).toBe(markdown);
  });

  it.each([
    ["b is not br, blockquote or body", "<body><blockquote>q</blockquote><b>x</b><br/>y</body>", "> q\n\n**x**\ny"],
    ["i is not img", '<img class="c" src="s.png"><i>it</i>', "![](s.png)*it*"],
    ["p is not pre", "<p>x</p><pre>y</pre>", "x\n\ny"],
    ["any letter case, content over lines, either closing tag", "<STRONG>a\nb</b> <I>c</EM>", "**a\nb** *c*"],
    ["shortest content", "<b>1</b> and <b>2</b>", "**1** and **2**"],
    ["script and style removed with content", "<script>alert('<b>x</b>')</script><STYLE>p{}</STYLE>ok", "ok"],
    ["headings", '<h2 class="t">Sub</h2><h1>T</h1><h6>six</h6>', "## Sub\n\n# T\n\n###### six"],
    ["strikethrough", "<del>old</del> new", "~~old~~ new"],
    ["link", '<a class="x" href="https://a.b/?q=1&amp;r=2">site</a>', "[site](https://a.b/?q=1&r=2)"],
    ["link without a double-quoted href", "<a name='x'>n</a> <a href='y'>m</a>", "n m"],
    ["image with alt before src", '<img alt="A" src="a.png" />', "![A](a.png)"],
    ["image with a single-quoted src", "<img src='q.png'>end", "end"],
    ["code block", "<pre><code>let x;\nlet y;</code></pre><p>after</p>", "```\nlet x;\nlet y;\n```\n\nafter"],
    ["inline code", "Use <code>npm</code> here", "Use `npm` here"],
    ["bullet list", "<ul><li>a</li><li>b</li></ul><p>after</p>", "- a\n- b\n\nafter"],
    ["numbering restarts in each list", "<ol><li>a</li></ol><ol start=\"3\"><li>b</li></ol>", "1. a\n\n1. b"],
    ["a list ends at its first closing tag", "<ul><li>a<ul><li>b</li></ul></li></ul>", "- a- b"],
    ["a stray item", "<li>x</li>", "- x"],
    ["quote lines trimmed and prefixed", "<blockquote>one\n   two  </blockquote>after", "> one\n> two\n\nafter"],
    ["rule", "a<hr/>b", "a---\n\nb"],
    ["entities in order, after the tags are gone", "&lt;b&gt; &quot;q&quot; &#39;s&#39; a&nbsp;b", '<b> "q" \'s\' a b'],
    ["unclosed element", "<p>open", "open"],
    ["elements open after the last closing tag", "<p>a</p><p>b<li>c<b>d", "a\n\nbcd"],
    ["runs of line breaks", "<p>a</p>\n\n\n<p>b</p>", "a\n\nb"],
  ])("%s", (_, html, markdown) => {
    expect(htmlToMarkdown(html)).toBe(markdown);
  });

  it("converts the page's own sample", () => {
    const sample =
      "<h1>Hello World</h1> <p>This is <strong>bold</strong> and <em>italic</em> text.</p> <ul> <li>Item 1</li> <li>Item 2</li> </ul>";
    expect(htmlToMarkdown(sample)).toBe("# Hello World\n\n This is **bold** and *italic* text.\n\n  - Item 1\n - Item 2");
  });
});
