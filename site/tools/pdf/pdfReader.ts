import type { PDFDocumentProxy } from "pdfjs-dist";
import { engineFileUrl, engineLocation } from "../kits/engineFiles";
import { PdfLoadError, UNREADABLE_PDF_MESSAGE } from "./pdfDocuments";

export const PROTECTED_PDF_MESSAGE = "This PDF is password-protected and cannot be opened.";

/** One positioned run of text on a page, as pdf.js reads it. */
export interface PdfTextItem {
  readonly str: string;
  /** [a, b, c, d, e, f]: the text's matrix in page space (e, f is its origin). */
  readonly transform: number[];
  readonly width: number;
  readonly height: number;
}

/** A document opened for reading; page numbers are 1-based. */
export interface PdfReading {
  readonly pageCount: number;
  /** The page's viewport size at the scale (1 = one unit per PDF point), with its rotation applied. */
  pageSize(pageNumber: number, scale?: number): Promise<{ width: number; height: number }>;
  /** Draws the page into the canvas (a new one unless given), sized to the page's viewport at the scale. */
  renderPage(pageNumber: number, scale: number, canvas?: HTMLCanvasElement): Promise<HTMLCanvasElement>;
  textItems(pageNumber: number): Promise<PdfTextItem[]>;
  /** Releases the document and its pages in the worker. */
  close(): Promise<void>;
}

type PdfJs = typeof import("pdfjs-dist");

let loadingPdfJs: Promise<PdfJs> | undefined;

/** pdf.js, loaded on first use with its worker; the worker is shared by every document the page opens. */
function pdfJs(): Promise<PdfJs> {
  loadingPdfJs ??= (async () => {
    installStreamIteration();
    const [library, workerUrl] = await Promise.all([import("pdfjs-dist"), engineFileUrl("pdf", "pdf.worker.min.mjs")]);
    library.GlobalWorkerOptions.workerPort = new Worker(workerUrl, { type: "module" });
    return library;
  })();
  // A failed start (the worker file missing, say) is tried afresh by the next call.
  loadingPdfJs.catch(() => {
    loadingPdfJs = undefined;
  });
  return loadingPdfJs;
}

/**
 * pdf.js reads text content with `for await` over a ReadableStream, which some engines (WebKitGTK
 * 2.50) cannot iterate. This adds the standard iteration on top of the stream's reader.
 */
export function installStreamIteration(prototype: object | undefined = globalThis.ReadableStream?.prototype): void {
  if (prototype === undefined || Symbol.asyncIterator in prototype) return;
  Object.defineProperty(prototype, Symbol.asyncIterator, {
    configurable: true,
    writable: true,
    value: async function* iterate(this: ReadableStream<unknown>) {
      const reader = this.getReader();
      try {
        for (;;) {
          const { done, value } = await reader.read();
          if (done) return;
          yield value;
        }
      } finally {
        reader.releaseLock();
      }
    },
  });
}

/** Opens the file with pdf.js; a file it cannot open is refused with a `PdfLoadError`. */
export async function openPdfForReading(file: Blob): Promise<PdfReading> {
  const library = await pdfJs();
  const folder = engineLocation("pdf");
  // pdf.js takes over (detaches) the buffer it is given: it gets bytes of its own.
  const data = new Uint8Array(await file.arrayBuffer());
  const task = library.getDocument({
    data,
    cMapUrl: `${folder}cmaps/`,
    cMapPacked: true,
    standardFontDataUrl: `${folder}standard_fonts/`,
    wasmUrl: `${folder}wasm/`,
    iccUrl: `${folder}iccs/`,
  });
  let document: PDFDocumentProxy;
  try {
    document = await task.promise;
  } catch (error) {
    await task.destroy().catch(() => undefined);
    const name = error instanceof Error ? error.name : "";
    throw new PdfLoadError(name === "PasswordException" ? PROTECTED_PDF_MESSAGE : UNREADABLE_PDF_MESSAGE, { cause: error });
  }
  return readingOf(document);
}

function readingOf(document: PDFDocumentProxy): PdfReading {
  return {
    pageCount: document.numPages,
    async pageSize(pageNumber, scale = 1) {
      const viewport = (await document.getPage(pageNumber)).getViewport({ scale });
      return { width: viewport.width, height: viewport.height };
    },
    async renderPage(pageNumber, scale, canvas = window.document.createElement("canvas")) {
      const page = await document.getPage(pageNumber);
      const viewport = page.getViewport({ scale });
      canvas.width = Math.max(1, Math.floor(viewport.width));
      canvas.height = Math.max(1, Math.floor(viewport.height));
      await page.render({ canvas, viewport }).promise;
      return canvas;
    },
    async textItems(pageNumber) {
      const content = await (await document.getPage(pageNumber)).getTextContent();
      return content.items.flatMap((item) =>
        "str" in item ? [{ str: item.str, transform: item.transform as number[], width: item.width, height: item.height }] : [],
      );
    },
    close: () => document.destroy(),
  };
}
