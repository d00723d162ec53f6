import { describe, expect, it } from "vitest";
import {
  imageTagHtml,
  placeholderFileName,
  placeholderSvg,
  PREVIEW_TEXT_LIMIT,
  PREVIEW_TEXT_MINIMUM,
  previewCharacterCount,
  previewText,
  readPixelSize,
  svgDataUrl,
  utf8Base64,
} from "./placeholderImage";

const defaults = { width: 600, height: 400, background: "#cccccc", textColour: "#666666", customText: "" };

describe("placeholderSvg", () => {
  it("writes the default image exactly", () => {
    expect(placeholderSvg(defaults)).toBe(
      [
        '<svg xmlns="http://www.w3.org/2000/svg" width="600" height="400" viewBox="0 0 600 400">',
        '      <rect width="600" height="400" fill="#cccccc"/>',
        '      <text x="50%" y="50%" font-family="sans-serif" font-weight="bold" font-size="50" fill="#666666" dominant-baseline="middle" text-anchor="middle">600 × 400</text>',
        "    </svg>",
      ].join("\n"),
    );
  });

  it.each([
    [{ width: 333, height: 1000 }, 'font-size="41.625"', ">333 × 1000<"],
    [{ width: 1, height: 1 }, 'font-size="0.125"', ">1 × 1<"],
    [{ customText: "A & B" }, 'font-size="50"', ">A &amp; B<"],
    [{ customText: "<script>x</script>" }, 'font-size="50"', ">&lt;script&gt;x&lt;/script&gt;<"],
  ])("%j", (changes, fontSize, content) => {
    const svg = placeholderSvg({ ...defaults, ...changes });
    expect(svg).toContain(fontSize);
    expect(svg).toContain(content);
  });
});

describe("readPixelSize", () => {
  it.each([
    ["600", 600],
    ["0", 1],
    ["-5", 1],
    ["abc", 1],
    ["", 1],
    ["12px", 12],
    ["100000", 100000],
  ])("%j gives %d", (text, size) => {
    expect(readPixelSize(text)).toBe(size);
  });
});

describe("carrying the image", () => {
  it("is Base64 of the UTF-8 bytes, even for megabytes", () => {
    expect(utf8Base64("600 × 400")).toBe(Buffer.from("600 × 400", "utf8").toString("base64"));
    const long = "é😀".repeat(300_000);
    expect(utf8Base64(long)).toBe(Buffer.from(long, "utf8").toString("base64"));
  });

  it("names the file and the tag", () => {
    const url = svgDataUrl(placeholderSvg(defaults));
    expect(url.startsWith("data:image/svg+xml;base64,PHN2Zy")).toBe(true);
    expect(Buffer.from(url.slice(url.indexOf(",") + 1), "base64").toString("utf8")).toBe(placeholderSvg(defaults));
    expect(imageTagHtml("data:x")).toBe('<img src="data:x" alt="Placeholder" />');
    expect(placeholderFileName(600, 400)).toBe("placeholder-600x400.svg");
  });
});

describe("previewText", () => {
  it("keeps an ordinary text and draws the middle of a very long one", () => {
    expect(previewText("A & B", 600, 400)).toBe("A & B");
    const edge = "x".repeat(PREVIEW_TEXT_MINIMUM);
    expect(previewText(edge, 600, 400)).toBe(edge);
    const long = `${"a".repeat(1_000_000)}MIDDLE${"b".repeat(1_000_000)}`;
    const shown = previewText(long, 600, 400);
    expect(shown).toHaveLength(PREVIEW_TEXT_MINIMUM);
    expect(shown.indexOf("MIDDLE")).toBe(PREVIEW_TEXT_MINIMUM / 2 - 3);
  });

  it.each([
    [600, 400, PREVIEW_TEXT_MINIMUM],
    [4000, 100, 2560],
    [100, 4000, PREVIEW_TEXT_MINIMUM],
    [100000, 10, PREVIEW_TEXT_LIMIT],
  ])("draws enough characters to fill %d by %d", (width, height, count) => {
    expect(previewCharacterCount(width, height)).toBe(count);
  });

  it("never cuts a surrogate pair in two", () => {
    for (const text of ["😀".repeat(PREVIEW_TEXT_LIMIT), `x${"😀".repeat(PREVIEW_TEXT_LIMIT)}`]) {
      const shown = previewText(text, 600, 400);
      expect(shown.length).toBeLessThanOrEqual(PREVIEW_TEXT_MINIMUM);
      expect(shown).toMatch(/^(?:x|😀)(?:😀)*$/u);
    }
  });
});
