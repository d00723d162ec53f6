// Size-targeted compression with browser-image-compression. Its worker imports the library script
// from `libURL`; the script ships with the site (copied by Vite from the package), so compression in
// a worker works offline. When the worker cannot start, the library compresses in the page instead.
import libraryUrl from "browser-image-compression/dist/browser-image-compression.js?url";

export interface CompressionOptions {
  readonly maxSizeMB: number;
  readonly maxWidthOrHeight: number;
  readonly initialQuality: number;
  readonly useWebWorker: boolean;
}

/** The library script the worker imports, as an absolute URL (workers made from a blob cannot resolve relative ones). */
export function compressionLibraryUrl(): string {
  return new URL(libraryUrl, location.href).href;
}

/** A new file of the same type within both limits, as far as the library manages. */
export async function compressToSize(file: File, options: CompressionOptions): Promise<File> {
  const { default: imageCompression } = await import("browser-image-compression");
  return imageCompression(file, { ...options, libURL: compressionLibraryUrl() });
}
