import { formatFixed, parseLeadingInteger } from "../../kits/numbers";
import type { ImageType } from "../encoding";
import type { PixelSize } from "../resize-image/resizeImage";

export const bulkResizeTexts = {
  uploadHeading: "Upload Images",
  filesHeading: "Selected Files",
  maxWidthLabel: "Max Width (px)",
  maxHeightLabel: "Max Height (px)",
  defaultMaxWidth: "800",
  defaultMaxHeight: "600",
  aspectOption: "Maintain Aspect Ratio",
  busyLabel: "Processing...",
  clearLabel: "Clear All",
  noFiles: "No files selected yet.",
  archiveName: "resized_images.zip",
  badBox: "Enter a maximum width and height of at least 1 pixel.",
  maxFilesPerPick: 50,
} as const;

export const selectedCountLine = (count: number) => `${count} images selected.`;
export const resizeButtonLabel = (count: number) => `Resize ${count} Images (ZIP)`;
export const progressLine = (done: number, count: number, name: string) => `Resizing ${done} of ${count}: ${name}`;
/** The error line of a run stopped by one file. */
export function failureLine(name: string, reason: string): string {
  const sentence = /[.!?]$/.test(reason) ? reason : `${reason}.`;
  return `❌ Could not resize "${name}": ${sentence} No archive was made.`;
}

/** "12.3 KB": the size in kilobytes with one decimal. */
export function kilobytesText(bytes: number): string {
  return `${formatFixed(bytes / 1024, 1)} KB`;
}

/** The archive entry of a resized file: "resized_" and the source file's name. */
export function entryName(fileName: string): string {
  return `resized_${fileName}`;
}

/** The box from its two fields, or undefined when either is not a whole number of at least 1. */
export function readBox(widthText: string, heightText: string): PixelSize | undefined {
  const width = parseLeadingInteger(widthText);
  const height = parseLeadingInteger(heightText);
  if (width === undefined || height === undefined || width < 1 || height < 1) return undefined;
  return { width, height };
}

/**
 * The output size of one image. Keeping the aspect ratio, the image is scaled to touch the box (smaller
 * images grow), fractions dropped, and never below one pixel each way; otherwise it takes the box exactly.
 */
export function boxFit(source: PixelSize, box: PixelSize, keepAspectRatio: boolean): PixelSize {
  if (!keepAspectRatio) return box;
  const scale = Math.min(box.width / source.width, box.height / source.height);
  return {
    width: Math.max(1, Math.floor(source.width * scale)),
    height: Math.max(1, Math.floor(source.height * scale)),
  };
}

/** The type an output is encoded in: the source's own where it can be written, else PNG. */
export function outputType(sourceType: string): ImageType {
  const type = sourceType.toLowerCase();
  if (type === "image/jpeg" || type === "image/jpg" || type === "image/pjpeg") return "image/jpeg";
  if (type === "image/webp") return "image/webp";
  return "image/png";
}
