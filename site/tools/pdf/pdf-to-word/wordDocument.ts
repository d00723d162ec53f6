import { Document, Packer, PageBreak, Paragraph, TextRun } from "docx";
import type { PdfTextItem } from "../pdfReader";

export const DOCX_TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";

/** A page's text: its items' strings joined by single spaces (lines and columns are not kept). */
export function pageText(items: readonly PdfTextItem[]): string {
  return items.map((item) => item.str).join(" ");
}

/** One paragraph per page; each page but the last ends in a line break and is followed by a page break. */
export function pageParagraphs(pageTexts: readonly string[]): Paragraph[] {
  return pageTexts.flatMap((text, index) =>
    index === pageTexts.length - 1
      ? [new Paragraph({ children: [new TextRun(text)] })]
      : [new Paragraph({ children: [new TextRun(text), new TextRun({ break: 1 })] }), new Paragraph({ children: [new PageBreak()] })],
  );
}

/** The .docx of the pages' texts: one section with the writer's default styles. */
export async function wordBlob(pageTexts: readonly string[]): Promise<Blob> {
  const document = new Document({ sections: [{ children: pageParagraphs(pageTexts) }] });
  const blob = await Packer.toBlob(document);
  return blob.type === DOCX_TYPE ? blob : new Blob([blob], { type: DOCX_TYPE });
}

/** The saved document's name: a final ".pdf" (any case) becomes ".docx"; a name without one gains it. */
export function wordName(pdfName: string): string {
  return `${pdfName.replace(/\.pdf$/i, "")}.docx`;
}
