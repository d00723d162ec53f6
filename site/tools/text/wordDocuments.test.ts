import { describe, expect, it } from "vitest";
import {
  cleanWordHtml,
  countText,
  describeTextCounts,
  readWordAsHtml,
  readWordAsText,
  wordToHtmlTexts,
  wordToTextTexts,
  type WordDocumentReader,
} from "./wordDocuments";

describe("cleanWordHtml", () => {
  it.each([
    [
      "drops class and style attributes and blank elements",
      '<h1 class="title">Head</h1><p style="color:red" id="k">A <strong class=\'s\'>b</strong></p><p>  </p><p></p>',
      '<h1>Head</h1>\n<p id="k">A <strong>b</strong></p>',
    ],
    ["removes blank elements in one pass only", '<p><a id="bookmark"></a></p>', "<p></p>"],
    ["collapses white space, line breaks included", "<p>a\n   b\u00a0\tc </p>", "<p>a b c </p>"],
    ["writes br and hr with a line break", '<p>a<br />b</p><hr class="x"/>', "<p>a<br>\nb</p>\n<hr>"],
    [
      "breaks lines after block closing tags",
      "<ul><li>a</li><li>b</li></ul><table><thead><tr><th>h</th></tr></thead><tbody><tr><td>x</td></tr></tbody></table>",
      "<ul><li>a</li>\n<li>b</li>\n</ul>\n<table><thead><tr><th>h</th>\n</tr>\n</thead>\n<tbody><tr><td>x</td>\n</tr>\n</tbody>\n</table>",
    ],
    ["keeps void elements and attribute-like text", '<p><img src="a.png" /></p><p>class="x"</p>', '<p><img src="a.png" /></p>\n<p>class="x"</p>'],
    ["gives nothing for blank HTML", "  \n ", ""],
  ])("%s", (_, html, expected) => {
    expect(cleanWordHtml(html)).toBe(expected);
  });
});

describe("text counts", () => {
  it.each([
    ["", 0, 0],
    ["   \n", 4, 0],
    ["  two words\n", 12, 2],
    ["one\ttwo\u00a0three", 13, 3],
  ])("%j has %s characters and %s words", (text, characters, words) => {
    expect(countText(text)).toEqual({ characters, words });
  });

  it("groups digits in the user's locale", () => {
    expect(describeTextCounts(`${"word ".repeat(246)}word`)).toBe("1,234 characters · 247 words");
    expect(describeTextCounts("x".repeat(1234), "de-DE")).toBe("1.234 characters · 1 words");
  });
});

describe("reading a document", () => {
  const bytes = new ArrayBuffer(4);
  const reader: WordDocumentReader = {
    convertToHtml: async () => '<p class="x">Hi</p><p> </p>',
    extractRawText: async () => "Hi\n\n",
  };
  const broken: WordDocumentReader = {
    convertToHtml: () => Promise.reject(new Error("not a zip")),
    extractRawText: () => Promise.reject(new Error("not a zip")),
  };

  it("cleans the converted HTML and keeps the raw text unchanged", async () => {
    expect(await readWordAsHtml(bytes, reader)).toEqual({ ok: true, text: "<p>Hi</p>" });
    expect(await readWordAsText(bytes, reader)).toEqual({ ok: true, text: "Hi\n\n" });
  });

  it("gives each page's failure message when the reader cannot read the file", async () => {
    expect(await readWordAsHtml(bytes, broken)).toEqual({ ok: false, message: wordToHtmlTexts.failureMessage });
    expect(await readWordAsText(bytes, broken)).toEqual({ ok: false, message: wordToTextTexts.failureMessage });
  });
});
