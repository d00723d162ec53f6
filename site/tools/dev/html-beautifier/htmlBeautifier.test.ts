import { describe, expect, it } from "vitest";
import { beautifyHtml } from "./htmlBeautifier";

describe("beautifyHtml", () => {
  it.each([
    ["<div><p>Hello</p></div>", "  ", "<div>\n  <p>Hello</p>\n</div>"],
    [
      "<!DOCTYPE html><html><head><meta charset=utf-8><title>T</title></head><body></body></html>",
      "  ",
      "<!DOCTYPE html>\n<html>\n  <head>\n    <meta charset=utf-8>\n    <title>T</title>\n  </head>\n  <body>\n  </body>\n</html>",
    ],
    // Void elements, self-closed tags, comments and text never step in.
    ["<div><br><img src=x><x/><!-- c --><BR>text</div>", "\t", "<div>\n\t<br>\n\t<img src=x>\n\t<x/>\n\t<!-- c -->\n\t<BR>text</div>"],
    ["<ul>\n\n  <li>a\n  </li>\n</ul>", "    ", "<ul>\n    <li>a\n    </li>\n</ul>"],
    ["<ul>\n\n\n<li>a</li></ul>", "  ", "<ul>\n  <li>a</li>\n</ul>"],
    ["<brand>x", "  ", "<brand>x"],
    ["</div></div><p>", "  ", "</div>\n</div>\n<p>"],
    ["  plain  ", "  ", "plain"],
  ])("%j", (html, unit, expected) => {
    expect(beautifyHtml(html, unit)).toBe(expected);
  });

  it("keeps empty lines that were in the input", () => {
    expect(beautifyHtml("<div>\na\n\n\nb</div>", "  ")).toBe("<div>\n  a\n\n\n  b</div>");
  });
});
