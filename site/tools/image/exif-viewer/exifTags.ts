// What the viewer shows of a file's EXIF tags, and how the copy without metadata is named and typed.

export const NO_EXIF_MESSAGE = "No EXIF data found in this image.";

/** The IFDs read: the image's own (IFD0), its EXIF and GPS tags, values as stored, never reworded. */
export const EXIF_READ_OPTIONS = {
  ifd0: {},
  exif: true,
  gps: true,
  ifd1: false,
  interop: false,
  makerNote: false,
  userComment: false,
  xmp: false,
  icc: false,
  iptc: false,
  jfif: false,
  ihdr: false,
  translateKeys: true,
  translateValues: false,
  reviveValues: false,
  mergeOutput: true,
} as const;

/** Decimal degrees the reader works out from the GPS tags; they are not tags of the file. */
const DERIVED_KEYS = new Set(["latitude", "longitude"]);

/** Version tags stored as four ASCII digits ("0232"). */
const VERSION_TAGS = new Set(["ExifVersion", "FlashpixVersion", "InteropVersion"]);

/** Byte strings longer than this are embedded data (a print profile, an XMP packet), not values. */
const LONGEST_BYTE_LIST = 16;

export interface ExifRow {
  readonly name: string;
  readonly value: string;
}

const isPrimitive = (value: unknown): value is string | number => typeof value === "string" || typeof value === "number";

/**
 * A tag's value as the table shows it: text and numbers (rationals included) as text, lists joined by
 * ", "; undefined for anything structured, which the table leaves out.
 */
export function exifValueText(name: string, value: unknown): string | undefined {
  if (isPrimitive(value)) return String(value);
  if (value instanceof Uint8Array && VERSION_TAGS.has(name)) return String.fromCharCode(...value);
  if (ArrayBuffer.isView(value) && !(value instanceof DataView)) {
    const list = Array.from(value as unknown as ArrayLike<number>);
    return list.length <= LONGEST_BYTE_LIST ? list.join(", ") : undefined;
  }
  if (Array.isArray(value) && value.every(isPrimitive)) return value.map(String).join(", ");
  return undefined;
}

/** The table's rows in the reader's order; none when the file has no tags worth showing. */
export function exifRows(tags: Readonly<Record<string, unknown>> | undefined): ExifRow[] {
  if (tags === undefined || tags === null) return [];
  return Object.entries(tags).flatMap(([name, value]) => {
    if (DERIVED_KEYS.has(name)) return [];
    const text = exifValueText(name, value);
    return text === undefined ? [] : [{ name, value: text }];
  });
}

/** The saved copy's name: "stripped_" and the file's own name, extension kept. */
export function strippedFileName(fileName: string): string {
  return `stripped_${fileName}`;
}

/** The copy is written in the file's own type where the canvas can write it, else as PNG (a TIFF, say). */
export function strippedImageType(fileType: string): "image/jpeg" | "image/png" | "image/webp" {
  if (fileType === "image/jpeg" || fileType === "image/webp") return fileType;
  return "image/png";
}

/** The canvas's default quality for each type. */
export function defaultQuality(type: "image/jpeg" | "image/png" | "image/webp"): number | undefined {
  return type === "image/jpeg" ? 0.92 : undefined;
}
