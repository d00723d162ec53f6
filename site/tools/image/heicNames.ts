// Names and size lines of the HEIC converters.

export type HeicTarget = "jpg" | "png";

/** The source name without a final ".heic" or ".heif", in any letter case. */
export function heicBaseName(fileName: string): string {
  return fileName.replace(/\.(heic|heif)$/i, "");
}

/** "{base}.{ext}" for one picture; "{base}_1.{ext}", "{base}_2.{ext}", ... for several. */
export function heicResultNames(sourceName: string, count: number, extension: HeicTarget): string[] {
  const base = heicBaseName(sourceName);
  if (count === 1) return [`${base}.${extension}`];
  return Array.from({ length: count }, (_, index) => `${base}_${index + 1}.${extension}`);
}

/** A size in kilobytes (1024 bytes) with one decimal. */
export function kilobytes(bytes: number): string {
  return (bytes / 1024).toFixed(1);
}

/** "{name} ({size} KB)", as the picked file and each result are listed. */
export function nameAndSize(name: string, bytes: number): string {
  return `${name} (${kilobytes(bytes)} KB)`;
}

/** The line under the drop zone once a file is picked. */
export function selectedFileLine(file: { readonly name: string; readonly size: number }): string {
  return `Selected: ${nameAndSize(file.name, file.size)}`;
}
