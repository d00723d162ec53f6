import type { SelectOption } from "../../../frame/widgets";
import type { ImageType } from "../encoding";

export const TARGET_TYPE_OPTIONS: readonly SelectOption<ImageType>[] = [
  { value: "image/webp", label: "WebP (Best for Web)" },
  { value: "image/jpeg", label: "JPEG / JPG" },
  { value: "image/png", label: "PNG (Preserves Transparency)" },
];

export const DEFAULT_TARGET_TYPE: ImageType = "image/webp";

/** Quality of the JPEG and WebP encodings. */
export const CONVERSION_QUALITY = 0.9;

/** The part of the type after "/": "webp", "jpeg", "png". */
export function extensionOf(type: ImageType): string {
  return type.slice(type.indexOf("/") + 1);
}

/** "Download .WEBP" */
export function downloadLabel(type: ImageType): string {
  return `Download .${extensionOf(type).toUpperCase()}`;
}

/** The source name up to its first ".", then "_converted" and the type's extension. */
export function convertedFileName(sourceName: string, type: ImageType): string {
  const dot = sourceName.indexOf(".");
  const base = dot === -1 ? sourceName : sourceName.slice(0, dot);
  return `${base}_converted.${extensionOf(type)}`;
}
