// @vitest-environment jsdom
import DOMPurify from "dompurify";
import { describe, expect, it } from "vitest";
import { pdfName, sanitizedWordHtml } from "./wordHtml";

const PIXEL = "data:image/png;base64,iVBORw0KGgo=";

function sanitized(html: string): string {
  const holder = document.createElement("div");
  holder.append(sanitizedWordHtml(html, DOMPurify));
  return holder.innerHTML;
}

describe("Word to PDF", () => {
  it("keeps the document's text, structure, links and embedded pictures", () => {
    const html = `<h1>Report</h1><p>Sales <strong>rose</strong> <a href="https://example.org/a">here</a>.</p><table><tr><td>1</td></tr></table><img src="${PIXEL}" alt="chart">`;
    expect(sanitized(html)).toBe(
      `<h1>Report</h1><p>Sales <strong>rose</strong> <a href="https://example.org/a">here</a>.</p><table><tbody><tr><td>1</td></tr></tbody></table><img src="${PIXEL}" alt="chart">`,
    );
  });

  it.each([
    ["a script", `<p>a</p><script>window.ran = 1</script>`, `<p>a</p>`],
    ["an event handler", `<img src="${PIXEL}" onerror="window.ran = 1" onload="window.ran = 2">`, `<img src="${PIXEL}">`],
    ["a picture from elsewhere", `<p>x<img src="x" onerror="window.ran = 1"><img src="https://example.org/t.png"></p>`, `<p>x</p>`],
    ["a javascript: link", `<a href="javascript:window.ran = 1">go</a>`, `<a>go</a>`],
    ["styles", `<style>body { display: none }</style><p style="position: fixed">a</p>`, `<p>a</p>`],
    ["forms and frames", `<form action="/x"><input name="q"></form><iframe src="/"></iframe><p>b</p>`, `<p>b</p>`],
    ["an id that would shadow a global", `<p id="location">c</p>`, `<p id="user-content-location">c</p>`],
  ])("removes %s", (_, html, expected) => {
    expect(sanitized(html)).toBe(expected);
    expect((window as unknown as { ran?: number }).ran).toBeUndefined();
  });

  it.each([
    ["report.docx", "report.pdf"],
    ["OLD.DOC", "OLD.pdf"],
    ["a.docx.docx", "a.docx.pdf"],
    ["draft.docx.bak", "draft.docx.bak.pdf"],
  ])("names %s as %s", (name, expected) => {
    expect(pdfName(name)).toBe(expected);
  });
});
