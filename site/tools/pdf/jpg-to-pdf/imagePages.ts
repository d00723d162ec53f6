import type { PDFDocument } from "pdf-lib";

export type EmbeddableImage = "jpeg" | "png";

/**
 * Adds a page of `width` × `height` points with the image drawn over the whole of it. The page size
 * defaults to the image's size in pixels (one point per pixel).
 */
export async function addImagePage(
  document: PDFDocument,
  bytes: Uint8Array,
  kind: EmbeddableImage,
  size?: { width: number; height: number },
): Promise<void> {
  const image = kind === "jpeg" ? await document.embedJpg(bytes) : await document.embedPng(bytes);
  const { width, height } = size ?? { width: image.width, height: image.height };
  document.addPage([width, height]).drawImage(image, { x: 0, y: 0, width, height });
}

/** "png" for bytes that open with the PNG signature, otherwise "jpeg". */
export function embeddableKindOf(bytes: Uint8Array): EmbeddableImage {
  const signature = [0x89, 0x50, 0x4e, 0x47];
  return signature.every((byte, index) => bytes[index] === byte) ? "png" : "jpeg";
}
