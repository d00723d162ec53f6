import type { PDFDocument } from "pdf-lib";
import type { HeicPicture } from "../../image/heicDecoder";
import { addImagePage } from "../jpg-to-pdf/imagePages";
import { pdfLib } from "../pdfDocuments";

export const HEIC_JPEG_QUALITY = 0.92;
export const HEIC_SUCCESS = "✓ PDF created and downloaded successfully!";

export interface HeicProgress {
  readonly status: string;
  /** 0 to 100. */
  readonly progress: number;
}

/** Decoding and JPEG encoding, handed in so that tests can stand in for the engine. */
export interface HeicSteps {
  readonly decode: (file: File) => Promise<HeicPicture[]>;
  readonly encodeJpeg: (picture: HeicPicture) => Promise<Blob>;
}

/** Progress after `done` of `total` files: the conversion takes the first 80 percent. */
export const conversionProgress = (done: number, total: number) => Math.round((done / total) * 80);

/** The line under the drop zone. */
export function selectedHeicLine(files: readonly { readonly name: string }[]): string {
  if (files.length === 0) return "Select one or more HEIC/HEIF files to convert";
  return `${files.length} ${files.length === 1 ? "file" : "files"} selected: ${files.map((file) => file.name).join(", ")}`;
}

/** One file's name with its ".heic"/".heif" ending made ".pdf"; "converted_heic.pdf" for several. */
export function heicPdfName(files: readonly { readonly name: string }[]): string {
  if (files.length !== 1) return "converted_heic.pdf";
  return files[0]!.name.replace(/\.hei[cf]$/i, ".pdf");
}

const conversionFailure = (name: string, reason: string) =>
  new Error(`Failed to convert "${name}": ${reason.replace(/\.$/, "")}. Make sure it is a valid HEIC/HEIF file.`);

/**
 * One page per picture, files in list order and each file's pictures in its order; every page the
 * picture's size at one point per pixel.
 */
export async function heicFilesToPdf(
  files: readonly File[],
  steps: HeicSteps,
  report: (progress: HeicProgress) => void,
): Promise<PDFDocument> {
  report({ status: "Loading HEIC converter...", progress: 0 });
  const lib = await pdfLib();
  const document = await lib.PDFDocument.create();
  for (const [index, file] of files.entries()) {
    report({ status: `Converting image ${index + 1} of ${files.length}: ${file.name}`, progress: conversionProgress(index, files.length) });
    let jpegs: Blob[];
    let pictures: HeicPicture[];
    try {
      pictures = await steps.decode(file);
      if (pictures.length === 0) throw new Error("The file holds no pictures");
      jpegs = [];
      for (const picture of pictures) jpegs.push(await steps.encodeJpeg(picture));
    } catch (error) {
      throw conversionFailure(file.name, error instanceof Error && error.message.trim() !== "" ? error.message : "Unknown error");
    }
    for (const [at, jpeg] of jpegs.entries()) {
      const { width, height } = pictures[at]!;
      await addImagePage(document, new Uint8Array(await jpeg.arrayBuffer()), "jpeg", { width, height });
    }
    report({ status: `Converting image ${index + 1} of ${files.length}: ${file.name}`, progress: conversionProgress(index + 1, files.length) });
  }
  report({ status: "Generating PDF...", progress: 90 });
  return document;
}
