// One bulk run: every file decoded, fitted, encoded and packed into one archive, in list order.
import { decodeFileAsObjectUrl, ImageDecodingError } from "../imageFiles";
import type { PixelSize } from "../resize-image/resizeImage";
import { encodeScaledImage } from "../scaledImage";
import { zipFiles, type ZipEntry } from "../zip";
import { boxFit, entryName, outputType } from "./bulkImageResize";

/** Lossy outputs (JPEG, WebP) are written at this quality. */
const OUTPUT_QUALITY = 0.9;

/** A run stopped by one file, and why. */
export class FileResizeError extends Error {
  constructor(
    readonly fileName: string,
    readonly reason: string,
  ) {
    super(`${fileName}: ${reason}`);
  }
}

async function resizeOne(file: File, box: PixelSize, keepAspectRatio: boolean): Promise<Blob> {
  const { url, image } = await decodeFileAsObjectUrl(file);
  try {
    const source = { width: image.naturalWidth, height: image.naturalHeight };
    if (source.width === 0 || source.height === 0) throw new ImageDecodingError("The image has no width or height to work with.");
    return await encodeScaledImage(image, boxFit(source, box, keepAspectRatio), {
      type: outputType(file.type),
      quality: OUTPUT_QUALITY,
    });
  } finally {
    URL.revokeObjectURL(url);
  }
}

/**
 * The ZIP archive of every file resized, each as "resized_" and its name (the later of two equal names
 * wins). `onFile` is told before each file is started. The first file that fails stops the run with a
 * `FileResizeError` naming it.
 */
export async function resizeIntoArchive(
  files: readonly File[],
  box: PixelSize,
  keepAspectRatio: boolean,
  onFile: (index: number, file: File) => void,
): Promise<Blob> {
  const entries: ZipEntry[] = [];
  for (const [index, file] of files.entries()) {
    onFile(index, file);
    try {
      entries.push({ name: entryName(file.name), data: await resizeOne(file, box, keepAspectRatio) });
    } catch (error) {
      throw new FileResizeError(file.name, error instanceof Error && error.message !== "" ? error.message : String(error));
    }
  }
  return zipFiles(entries);
}
