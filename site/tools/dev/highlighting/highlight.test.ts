// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { tokenize, tokensToHtml, type Token } from "./highlight";
import { CODE_STYLES, JSON_RULES, JSON_STYLES, LANGUAGE_KEYWORDS, codeRules, type CodeLanguage } from "./rules";

const claimed = (tokens: readonly Token[]) =>
  tokens.filter((token) => token.style !== undefined).map((token) => [token.text, token.style!.color]);

describe("JSON colouring", () => {
  it("colours keys, strings, literals and numbers, and nothing inside a claimed piece", () => {
    const text = '{\n  "room": "room 12: null true",\n  "n": -3.25,\n  "ok": false,\n  "none": null,\n  "": ""\n}';
    expect(claimed(tokenize(text, JSON_RULES))).toEqual([
      ['"room"', JSON_STYLES.key.color],
      ['"room 12: null true"', JSON_STYLES.string.color],
      ['"n"', JSON_STYLES.key.color],
      ["3.25", JSON_STYLES.number.color],
      ['"ok"', JSON_STYLES.key.color],
      ["false", JSON_STYLES.boolean.color],
      ['"none"', JSON_STYLES.key.color],
      ["null", JSON_STYLES.null.color],
      // An empty key is no key (a key has at least one character), so both are strings.
      ['""', JSON_STYLES.string.color],
      ['""', JSON_STYLES.string.color],
    ]);
  });
});

describe("code colouring", () => {
  const colours = (code: string, language: CodeLanguage = "javascript") => claimed(tokenize(code, codeRules(language)));

  it.each<[string, CodeLanguage, string[][]]>([
    [
      "const n = 42; // the answer",
      "javascript",
      [
        ["const", CODE_STYLES.keyword.color],
        ["42", CODE_STYLES.number.color],
        ["// the answer", CODE_STYLES.comment.color],
      ],
    ],
    ['let s = "#1 // x"', "javascript", [["let", CODE_STYLES.keyword.color], ['"#1 // x"', CODE_STYLES.string.color]]],
    ["'it\\'s' `a` /* 1\nreturn */ x", "javascript", [
      ["'it\\'s'", CODE_STYLES.string.color],
      ["`a`", CODE_STYLES.string.color],
      ["/* 1\nreturn */", CODE_STYLES.comment.color],
    ]],
    // A quote left open on its line is no string.
    ['x = "open\nreturn "', "javascript", [["return", CODE_STYLES.keyword.color]]],
    ["def f(): # None\n    return None", "python", [
      ["def", CODE_STYLES.keyword.color],
      ["# None", CODE_STYLES.comment.color],
      ["return", CODE_STYLES.keyword.color],
      ["None", CODE_STYLES.keyword.color],
    ]],
    ["p { font-size: 12px; color: #fff; z-index: 2 }", "css", [
      ["font", CODE_STYLES.keyword.color],
      ["color", CODE_STYLES.keyword.color],
      ["z-index", CODE_STYLES.keyword.color],
      ["2", CODE_STYLES.number.color],
    ]],
    ["<p>a table</p>", "html", [
      ["p", CODE_STYLES.keyword.color],
      ["a", CODE_STYLES.keyword.color],
      ["table", CODE_STYLES.keyword.color],
      ["p", CODE_STYLES.keyword.color],
    ]],
  ])("colours %j as %s", (code, language, expected) => {
    expect(colours(code, language)).toEqual(expected);
  });

  it.each<[CodeLanguage, string]>([
    ["javascript", "for (const x of list) { if (x in y) return new this.typeof; } // default"],
    ["python", "async def f(): return not x is None or yield from lambda: True"],
    ["html", '<div class="a"><a href="#">p a</a><table><tr><td>h1 h2-x</td></tr></table></div>'],
    ["css", "div { font-size: 1px; text-align: left; box-shadow: none; z-index: 3; border-width: 0 }"],
  ])("claims with one alternation what one rule per %s keyword would", (language, code) => {
    const rules = codeRules(language);
    const perKeyword = LANGUAGE_KEYWORDS[language].map((keyword) => ({
      pattern: new RegExp(`\\b${keyword}\\b`, "g"),
      style: CODE_STYLES.keyword,
    }));
    const tokens = tokenize(code, rules);
    expect(tokens.filter((token) => token.style === CODE_STYLES.keyword).length).toBeGreaterThan(3);
    expect(tokens).toEqual(tokenize(code, [...rules.slice(0, -1), ...perKeyword]));
  });

  it("is case-sensitive and matches whole words only", () => {
    expect(colours("Const constant x1 1x 3.5.2")).toEqual([["3.5", CODE_STYLES.number.color], ["2", CODE_STYLES.number.color]]);
  });
});

describe("HTML made from the tokens", () => {
  // Inputs that break markup built by chained replacements: keywords that occur in the markup itself
  // ("style", "span"), colours holding "#" and digits, and hostile markup.
  const hostile = [
    ["html", '<style>p { color: #c084fc; font-weight: 600 }</style><span style="x">1</span>'],
    ["html", '<img src=x onerror="alert(1)"></script><script>alert(2)</script>'],
    ["css", "a { color: #a5d6ff } /* span */ .x::after { content: '</style>' }"],
    ["javascript", 'const s = "<b>&amp;</b>"; // <img src=x onerror=alert(1)>'],
    ["python", "x = 1 # <span style='color: #6b7280'>"],
  ] as const;

  it.each(hostile)("keeps %s text as text: %j", (language, code) => {
    const html = tokensToHtml(tokenize(code, codeRules(language)));
    const container = document.createElement("div");
    container.innerHTML = `<pre><code>${html}</code></pre>`;
    expect(container.textContent).toBe(code);
    // Only the highlighter's own spans are elements.
    const elements = [...container.querySelectorAll("*")].map((element) => element.tagName);
    expect(new Set(elements)).toEqual(new Set(["PRE", "CODE", ...(elements.includes("SPAN") ? ["SPAN"] : [])]));
  });

  it("writes each claimed piece as a span with its inline style", () => {
    expect(tokensToHtml(tokenize("if (a < 1) // x & y", codeRules("javascript")))).toBe(
      '<span style="color: #c084fc; font-weight: 600">if</span> (a &lt; ' +
        '<span style="color: #f9a8d4">1</span>) <span style="color: #6b7280; font-style: italic">// x &amp; y</span>',
    );
  });
});
