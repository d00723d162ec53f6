import { saveBlob } from "../../image/saving";
import { mammothWordReader } from "../../text/mammothWordReader";
import { conversionOptions, documentElement, pdfName, sanitizedWordHtml, type PageFormat, type PageOrientation } from "./wordHtml";

/**
 * Converts the Word file to a PDF of pictures of its pages and saves it. The document's HTML is
 * cleaned before it reaches the page, and is laid out off screen while it is drawn.
 */
export async function convertWordToPdf(file: File, format: PageFormat, orientation: PageOrientation): Promise<void> {
  const [html, purify, html2pdf] = await Promise.all([
    file.arrayBuffer().then((bytes) => mammothWordReader.convertToHtml(bytes)),
    import("dompurify").then((module) => module.default),
    import("html2pdf.js/src/index.js").then((module) => module.default),
  ]);
  const fileName = pdfName(file.name);
  const host = document.createElement("div");
  host.className = "pdf-office-render";
  host.setAttribute("aria-hidden", "true");
  const element = documentElement(document, sanitizedWordHtml(html, purify));
  host.append(element);
  document.body.append(host);
  try {
    const pdf: Blob = await html2pdf().set(conversionOptions(fileName, format, orientation)).from(element).outputPdf("blob");
    saveBlob(pdf, fileName);
  } finally {
    host.remove();
    // html2pdf leaves its full-window (transparent) drawing layer behind when drawing fails.
    for (const layer of document.querySelectorAll("body > .html2pdf__overlay")) layer.remove();
  }
}
