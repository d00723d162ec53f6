import { parseLeadingInteger } from "../../kits/numbers";
import { escapeAttributeValue, escapeCharacterData } from "../markupEscaping";

export interface PlaceholderSettings {
  readonly width: number;
  readonly height: number;
  readonly background: string;
  readonly textColour: string;
  /** Shown instead of the size when not empty. */
  readonly customText: string;
}

/** A size field's value: its leading integer, or 1 when it has none or it is below 1. There is no upper limit. */
export function readPixelSize(text: string): number {
  const value = parseLeadingInteger(text);
  return value === undefined || value < 1 ? 1 : value;
}

/** The text the image shows by default: "600 × 400". */
export function sizeText(width: number, height: number): string {
  return `${width} × ${height}`;
}

export function placeholderSvg({ width, height, background, textColour, customText }: PlaceholderSettings): string {
  const text = customText === "" ? sizeText(width, height) : customText;
  const fontSize = Math.min(width, height) / 8;
  return [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">`,
    `      <rect width="${width}" height="${height}" fill="${escapeAttributeValue(background)}"/>`,
    `      <text x="50%" y="50%" font-family="sans-serif" font-weight="bold" font-size="${fontSize}" fill="${escapeAttributeValue(textColour)}" dominant-baseline="middle" text-anchor="middle">${escapeCharacterData(text)}</text>`,
    `    </svg>`,
  ].join("\n");
}

/** Standard Base64 of the text's UTF-8 bytes. */
export function utf8Base64(text: string): string {
  const bytes = new TextEncoder().encode(text);
  const chunks: string[] = [];
  // Chunked, so that a text of megabytes never passes too many arguments at once.
  for (let start = 0; start < bytes.length; start += 0x8000) {
    chunks.push(String.fromCharCode(...bytes.subarray(start, start + 0x8000)));
  }
  return btoa(chunks.join(""));
}

export function svgDataUrl(svg: string): string {
  return `data:image/svg+xml;base64,${utf8Base64(svg)}`;
}

export function imageTagHtml(dataUrl: string): string {
  return `<img src="${dataUrl}" alt="Placeholder" />`;
}

export function placeholderFileName(width: number, height: number): string {
  return `placeholder-${width}x${height}.svg`;
}

/** The fewest and the most characters of a long custom text that the preview draws. */
export const PREVIEW_TEXT_MINIMUM = 500;
export const PREVIEW_TEXT_LIMIT = 20_000;

/**
 * How many characters can fall inside a picture of this size: the font size is an eighth of the
 * shorter side, and hardly any character is narrower than an eighth of it.
 */
export function previewCharacterCount(width: number, height: number): number {
  const fitting = Math.ceil((64 * width) / Math.min(width, height));
  return Math.min(PREVIEW_TEXT_LIMIT, Math.max(PREVIEW_TEXT_MINIMUM, fitting));
}

/**
 * The custom text as the preview draws it. The text is centred on one line, so of a very long one
 * only the characters about its middle fall inside the picture: the preview draws just those, since
 * laying out megabytes of text would hold up the page. The saved and copied image keep the whole text.
 */
export function previewText(customText: string, width: number, height: number): string {
  const count = previewCharacterCount(width, height);
  if (customText.length <= count) return customText;
  let start = Math.floor((customText.length - count) / 2);
  // Never start or end inside a surrogate pair.
  if (/[\uDC00-\uDFFF]/.test(customText[start]!)) start += 1;
  let end = start + count;
  if (/[\uD800-\uDBFF]/.test(customText[end - 1]!)) end -= 1;
  return customText.slice(start, end);
}
