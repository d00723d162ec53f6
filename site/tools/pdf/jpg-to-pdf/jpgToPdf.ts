import type { PDFDocument } from "pdf-lib";
import { pdfLib } from "../pdfDocuments";
import { addImagePage, type EmbeddableImage } from "./imagePages";

export const JPG_TO_PDF_NAME = "converted_images.pdf";

/** How a picked file is embedded, by its MIME type; undefined for any other type. */
export function imageKindOf(type: string): EmbeddableImage | undefined {
  if (type === "image/jpeg" || type === "image/jpg") return "jpeg";
  if (type === "image/png") return "png";
  return undefined;
}

export function selectedImagesLine(count: number): string {
  return count === 0 ? "Select 1 or more JPG/PNG files" : `${count} images selected`;
}

/** One page per image, in list order, each exactly the image's size at one point per pixel. */
export async function imagesToPdf(files: readonly File[]): Promise<PDFDocument> {
  const lib = await pdfLib();
  const document = await lib.PDFDocument.create();
  for (const file of files) {
    const kind = imageKindOf(file.type);
    if (kind === undefined) throw new Error(`Unsupported image type: ${file.name}. Only JPG and PNG are supported.`);
    const bytes = new Uint8Array(await file.arrayBuffer());
    try {
      await addImagePage(document, bytes, kind);
    } catch (error) {
      throw new Error(`"${file.name}" could not be read as a ${kind === "jpeg" ? "JPG" : "PNG"} image. It may be damaged.`, {
        cause: error,
      });
    }
  }
  return document;
}
