import type { DOMPurify } from "dompurify";

/** Markup a Word file may carry that has no business in a rendering of its text. */
const FORBIDDEN_TAGS = ["style", "link", "meta", "base", "form", "input", "button", "textarea", "select", "iframe", "object", "embed", "svg", "math"];
const FORBIDDEN_ATTRIBUTES = ["style", "srcset"];

/**
 * The document's HTML, stripped of anything active: scripts, event handlers and `javascript:`
 * links go, as do styles and forms, and pictures other than those embedded in the file
 * (`data:image/` sources), so that nothing is fetched. Ids are prefixed, so none can shadow
 * the page's globals.
 */
export function sanitizedWordHtml(html: string, purify: DOMPurify): DocumentFragment {
  const fragment = purify.sanitize(html, {
    FORBID_TAGS: FORBIDDEN_TAGS,
    FORBID_ATTR: FORBIDDEN_ATTRIBUTES,
    SANITIZE_NAMED_PROPS: true,
    RETURN_DOM_FRAGMENT: true,
  });
  if (fragment === null) throw new Error("The document's content could not be read.");
  for (const image of fragment.querySelectorAll("img")) {
    if (!/^data:image\//i.test(image.getAttribute("src") ?? "")) image.remove();
  }
  return fragment;
}

/** The element the document is drawn from, in the look a printed page of it has. */
export function documentElement(owner: Document, content: DocumentFragment): HTMLElement {
  const element = owner.createElement("div");
  element.className = "pdf-office-document";
  Object.assign(element.style, {
    fontFamily: "Arial, sans-serif",
    fontSize: "12pt",
    lineHeight: "1.6",
    color: "black",
    maxWidth: "700px",
    padding: "40px",
    background: "white",
  });
  element.append(content);
  return element;
}

/** The saved PDF's name: a final ".docx" or ".doc" (any case) becomes ".pdf"; a name without one gains it. */
export function pdfName(wordName: string): string {
  return `${wordName.replace(/\.docx?$/i, "")}.pdf`;
}

export type PageFormat = "a4" | "letter";
export type PageOrientation = "portrait" | "landscape";

/** html2pdf's settings for the chosen page. */
export function conversionOptions(fileName: string, format: PageFormat, orientation: PageOrientation) {
  return {
    margin: 10,
    filename: fileName,
    image: { type: "jpeg" as const, quality: 0.98 },
    html2canvas: { scale: 2, useCORS: true },
    jsPDF: { unit: "mm", format, orientation },
  };
}
