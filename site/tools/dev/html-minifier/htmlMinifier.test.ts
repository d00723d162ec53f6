import { describe, expect, it } from "vitest";
import { minifyStatisticsLine } from "../rewriting/minifyStatistics";
import { minifyHtml } from "./htmlMinifier";

describe("minifyHtml", () => {
  it.each([
    ["<p>One</p>\n<p>Two</p>", "<p>One</p><p>Two</p>"],
    ["<!-- a\n b --><div>\n  <span> x  y </span>\n</div><!-- c -->", "<div><span> x y </span></div>"],
    ['<pre>a\n\n  b</pre><a title="x   y">', '<pre>a b</pre><a title="x y">'],
    ["<p>a</p>\t \n <!-- x --> \n<p>b</p>", "<p>a</p><p>b</p>"],
    ["<p>a <!-- unclosed", "<p>a <!-- unclosed"],
    ["<!-- only -->  ", ""],
  ])("%j", (html, expected) => {
    expect(minifyHtml(html)).toBe(expected);
  });
});

describe("minifyStatisticsLine", () => {
  it.each([
    [42, 21, "Original: 42 bytes | Minified: 21 bytes | Saved: 50%"],
    [1_234_567, 1_000_000, "Original: 1,234,567 bytes | Minified: 1,000,000 bytes | Saved: 19%"],
    [3, 3, "Original: 3 bytes | Minified: 3 bytes | Saved: 0%"],
    [200, 199, "Original: 200 bytes | Minified: 199 bytes | Saved: 1%"],
    [8, 7, "Original: 8 bytes | Minified: 7 bytes | Saved: 13%"],
  ])("%d to %d", (original, minified, expected) => {
    expect(minifyStatisticsLine(original, minified)).toBe(expected);
  });
});
