import { describe, expect, it } from "vitest";
import { findCssRules, inlineCss } from "./cssInliner";

describe("findCssRules", () => {
  it("reads rules left to right, tidying their declarations, and not the blocks nested in a media query", () => {
    expect(findCssRules(" p {\n  color: red;\n   margin:0 }\n.a{x:y}{}b{} @media print { i { c: d } } em{e:f}")).toEqual([
      { selector: "p", declarations: "color: red; margin:0" },
      { selector: ".a", declarations: "x:y" },
      { selector: "} @media print", declarations: "i { c: d" },
      { selector: "} em", declarations: "e:f" },
    ]);
    expect(findCssRules("p { color: red")).toEqual([]);
  });

  it("finds the same rules as the pattern it stands for, on any mix of braces", () => {
    const pieces = ["{", "}", "a", " ", "\n"];
    let seed = 12345;
    const nextPiece = () => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return pieces[seed % pieces.length]!;
    };
    for (let sample = 0; sample < 2000; sample += 1) {
      const css = Array.from({ length: 1 + (sample % 17) }, nextPiece).join("");
      const expected = [...css.matchAll(/([^{]+)\{([^}]+)\}/g)].map((match) => match[1]!.trim());
      expect(findCssRules(css).map((rule) => rule.selector)).toEqual(expected);
    }
  });
});

describe("inlineCss", () => {
  it.each([
    ["p { color: red; }", '<p class="x">', '<p style="color: red;" class="x">'],
    ["p { color: red; }", "<P>a</P>", '<p style="color: red;">a</P>'],
    ["p { color: red; }", "<pre>a</pre><p>b</p>", '<pre>a</pre><p style="color: red;">b</p>'],
    ["p { color: red; }", '<p style="margin:0">', '<p style="color: red; margin:0">'],
    ["br { clear: both }", "<br/>", '<br style="clear: both"/>'],
    // A later rule for the same element goes in front of the earlier one.
    ["p { a: 1 } p { b: 2 }", "<p>", '<p style="b: 2 a: 1">'],
    [".header { color: red; }", '<div CLASS="top header">', '<div CLASS="top header" style="color: red;">'],
    [".btn { x: y }", '<a class="btn-primary">', '<a class="btn-primary" style="x: y">'],
    [".header { color: red; }", "<div class='header'>", "<div class='header'>"],
    [".header { color: red; }", '<div class="headers">', '<div class="headers">'],
    [".a { x: y }", '<i class="a" style="z: w">', '<i class="a" style="x: y" style="z: w">'],
    ["#main, p a, p:hover, [x] { color: red }", '<p id="main"><a>', '<p id="main"><a>'],
    ["@media print { p { color: red } }", "<p>", "<p>"],
    ["p { color: red }", "", ""],
    // A double quote in a declaration (a font name) must not end the attribute.
    ['p { font-family: "Helvetica Neue", Arial; }', "<p>", '<p style="font-family: &quot;Helvetica Neue&quot;, Arial;">'],
  ])("%j into %j", (css, html, expected) => {
    expect(inlineCss(html, css)).toBe(expected);
  });
});
