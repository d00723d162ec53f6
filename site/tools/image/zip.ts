export interface ZipEntry {
  readonly name: string;
  /** The entry's bytes, or Base64 text when `base64` is set. */
  readonly data: Blob | string;
  readonly base64?: boolean;
}

/**
 * One ZIP archive with an entry per file, in order; a later entry with the same name replaces the
 * earlier one. Generated with JSZip's default options, so entries are stored uncompressed.
 */
export async function zipFiles(entries: readonly ZipEntry[]): Promise<Blob> {
  const { default: JSZip } = await import("jszip");
  const archive = new JSZip();
  for (const entry of entries) archive.file(entry.name, entry.data, entry.base64 ? { base64: true } : undefined);
  return archive.generateAsync({ type: "blob" });
}
