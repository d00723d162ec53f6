export const JWT_PARTS_MESSAGE = "Invalid JWT format (must have 3 parts)";
export const BASE64_LENGTH_MESSAGE = "Invalid base64 string";

export type DecodedJwt =
  | {
      readonly ok: true;
      /** Header and payload as JSON with two-space indentation. */
      readonly header: string;
      readonly payload: string;
      /** The third segment as it stands: it is neither decoded nor verified. */
      readonly signature: string;
    }
  | { readonly ok: false; readonly message: string };

/** The bytes of a base64url segment: "-" and "_" read as "+" and "/", the padding restored. */
export function base64UrlBytes(segment: string): Uint8Array {
  const standard = segment.replace(/-/g, "+").replace(/_/g, "/");
  const remainder = standard.length % 4;
  if (remainder === 1) throw new Error(BASE64_LENGTH_MESSAGE);
  const padded = remainder === 0 ? standard : standard + "=".repeat(4 - remainder);
  return Uint8Array.from(atob(padded), (character) => character.charCodeAt(0));
}

/** A segment decoded to its JSON value; a Base64, UTF-8 or JSON failure throws the decoder's own error. */
function decodeJsonSegment(segment: string): unknown {
  const text = new TextDecoder("utf-8", { fatal: true }).decode(base64UrlBytes(segment));
  return JSON.parse(text) as unknown;
}

/** Decodes a token's header and payload, taking the text exactly as given (no trimming). */
export function decodeJwt(token: string): DecodedJwt {
  const segments = token.split(".");
  if (segments.length !== 3) return { ok: false, message: JWT_PARTS_MESSAGE };
  const [header, payload, signature] = segments as [string, string, string];
  try {
    return {
      ok: true,
      header: JSON.stringify(decodeJsonSegment(header), null, 2),
      payload: JSON.stringify(decodeJsonSegment(payload), null, 2),
      signature,
    };
  } catch (error) {
    return { ok: false, message: error instanceof Error ? error.message : String(error) };
  }
}
