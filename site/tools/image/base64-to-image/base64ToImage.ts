/** What bare Base64 text is taken to be. */
export const BARE_BASE64_PREFIX = "data:image/png;base64,";

/**
 * The image address for the pasted text: none for blank text, the text itself when it is an image data
 * URL, else the text read as PNG data in Base64.
 */
export function imageSourceFromBase64(text: string): string | undefined {
  const trimmed = text.trim();
  if (trimmed === "") return undefined;
  return trimmed.startsWith("data:image") ? trimmed : BARE_BASE64_PREFIX + trimmed;
}

/** The download name, whatever type of image the data holds. */
export function decodedImageFileName(epochMilliseconds: number): string {
  return `decoded_image_${epochMilliseconds}.png`;
}

const BASE64_BODY = /^[A-Za-z0-9+/]*$/;

/**
 * Whether the web view can parse the address at all: it needs the comma that ends the header, and a
 * Base64 body must decode (white space ignored, at most two "=" of padding, no impossible length).
 * Such text is refused before the preview tries to load it.
 */
export function isWellFormedDataUrl(source: string): boolean {
  const comma = source.indexOf(",");
  if (comma === -1) return false;
  if (!/;base64$/i.test(source.slice(0, comma))) return true;
  let body = source.slice(comma + 1).replace(/[\t\n\f\r ]/g, "");
  if (body.length % 4 === 0) body = body.replace(/={1,2}$/, "");
  return body.length % 4 !== 1 && BASE64_BODY.test(body);
}
