import type { CompressionOptions } from "../compression";
import { UNREADABLE_IMAGE_MESSAGE } from "../useImageUpload";

const SIZE_UNITS = ["Bytes", "KB", "MB", "GB"] as const;

/**
 * "0 Bytes", "1.5 KB", "1 MB": the size in the largest unit of 1024 that it reaches, rounded to two
 * decimals with trailing zeros dropped. Sizes of 1024 GB and more stay in GB.
 */
export function fileSizeText(bytes: number): string {
  if (bytes === 0) return "0 Bytes";
  const index = Math.min(SIZE_UNITS.length - 1, Math.floor(Math.log(bytes) / Math.log(1024)));
  return `${Number((bytes / 1024 ** index).toFixed(2))} ${SIZE_UNITS[index]}`;
}

/** How much smaller the compressed file is, in whole percent of the original; negative when it grew. */
export function savedPercent(originalBytes: number, compressedBytes: number): number {
  if (originalBytes === 0) return 0;
  return Math.round((1 - compressedBytes / originalBytes) * 100);
}

/** The slider's quality (0.1 to 1) as the whole percentage its label shows. */
export function qualityPercent(quality: number): number {
  return Math.round(quality * 100);
}

export function compressionOptions(quality: number): CompressionOptions {
  return {
    maxSizeMB: 5,
    maxWidthOrHeight: 1920,
    initialQuality: quality,
    useWebWorker: true,
  };
}

export function compressedFileName(sourceName: string): string {
  return `compressed_${sourceName}`;
}

/**
 * The line for a failed compression. The library rejects with its own errors, or with the image's bare
 * error event when the file does not decode.
 */
export function compressionFailureMessage(failure: unknown): string {
  if (failure instanceof Error && failure.message !== "")
    return `❌ The image could not be compressed: ${failure.message}`;
  return UNREADABLE_IMAGE_MESSAGE;
}
