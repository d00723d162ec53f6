import { describe, expect, it } from "vitest";
import { beautifyCss, minifyCss } from "./cssBeautifier";

describe("beautifyCss", () => {
  it.each([
    ["a{color:red;background:blue}", "  ", "a {\n  color:red;\n  background:blue\n}"],
    ["  h1 ,h2{margin:0}\n\n\n  p{ }", "  ", "h1 , h2 {\n  margin:0\n}\n\np {\n}"],
    ["a{color:rgba(0,0,0);}b{x:1}", "  ", "a {\n  color:rgba(0, 0, 0);\n}\n\nb {\n  x:1\n}"],
    ["@media print{a{color:red}}", "\t", "@media print {\n\ta {\n\t\tcolor:red\n\t}\n\n}"],
    ["a{b:c}", "    ", "a {\n    b:c\n}"],
    // A stray closing brace never indents past the margin.
    ["}}a{b:c}", "  ", "}\n\n}\n\na {\n  b:c\n}"],
    ["", "  ", ""],
  ])("%j", (css, unit, expected) => {
    expect(beautifyCss(css, unit)).toBe(expected);
  });

  it("keeps up with a long run of spaces", () => {
    const started = performance.now();
    expect(beautifyCss(`a${" ".repeat(2_000_000)}b{c:d}`, "  ")).toBe(`a${" ".repeat(2_000_000)}b {\n  c:d\n}`);
    expect(performance.now() - started).toBeLessThan(2000);
  });
});

describe("minifyCss", () => {
  it.each([
    ["a { color : red ; } /* c */", "a{color:red;}"],
    ["/* one\n two */ h1 , h2 {\n  margin : 0 auto ;\n  color: #ffffff;\n}\n", "h1,h2{margin:0 auto;color:#ffffff;}"],
    ["a{b:c} /* unclosed", "a{b:c}/* unclosed"],
    ["a{background:url(x.png)  no-repeat}", "a{background:url(x.png) no-repeat}"],
    ["   ", ""],
  ])("%j", (css, expected) => {
    expect(minifyCss(css)).toBe(expected);
  });
});
