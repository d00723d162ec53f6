// Base64 for the encoder and decoder pages: standard alphabet with "=" padding on the way out, the
// forgiving decoding of the web platform on the way in. Large inputs are handled a slice at a time:
// each function here is a generator that does one slice of work per step and yields the share done
// so far (0 to 1), so a page can pause between slices and never freezes; `runSteps` drains one at once.

import { formatFixed } from "../../kits/numbers";

export const ENCODE_ERROR = "Error: Could not encode";
export const DECODE_TEXT_ERROR = "Error: Invalid Base64 string";
export const DECODE_FILE_ERROR = "Error: Could not decode";
export const DEFAULT_DECODED_FILE_NAME = "decoded-file";

/** Work that yields its progress after each slice and returns its result. */
export type SlicedWork<Result> = Generator<number, Result, void>;

/** Runs sliced work to its end without pausing. */
export function runSteps<Result>(work: SlicedWork<Result>): Result {
  for (;;) {
    const step = work.next();
    if (step.done) return step.value;
  }
}

const LONE_SURROGATE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/;

/** Whether the text holds a surrogate without its partner, for engines without `isWellFormed`. */
export function hasLoneSurrogate(text: string): boolean {
  return LONE_SURROGATE.test(text);
}

/** Whether the text can be written as UTF-8: no unpaired surrogate (which a TextEncoder would silently replace). */
export function isWellFormedText(text: string): boolean {
  const native = (text as { isWellFormed?: () => boolean }).isWellFormed;
  return typeof native === "function" ? native.call(text) : !hasLoneSurrogate(text);
}

/** The text's UTF-8 bytes, or undefined when it holds a lone surrogate. */
export function utf8BytesOf(text: string): Uint8Array | undefined {
  return isWellFormedText(text) ? new TextEncoder().encode(text) : undefined;
}

/** Bytes per encoding slice: a multiple of 3, so every slice but the last encodes without padding. */
export const ENCODE_SLICE_BYTES = 3 * 1024 * 1024;
// String.fromCharCode takes its codes as arguments: a few thousand at a time stays far from the stack's limit.
const CHARACTER_CODE_RUN = 8192;

type NativeBase64Bytes = Uint8Array & { toBase64?: () => string };

function encodeSlice(bytes: Uint8Array): string {
  const native = (bytes as NativeBase64Bytes).toBase64;
  if (typeof native === "function") return native.call(bytes);
  const runs: string[] = [];
  for (let start = 0; start < bytes.length; start += CHARACTER_CODE_RUN) {
    runs.push(String.fromCharCode.apply(null, bytes.subarray(start, start + CHARACTER_CODE_RUN) as unknown as number[]));
  }
  return btoa(runs.join(""));
}

/** Standard Base64 of the bytes (RFC 4648, "+" and "/", "=" padding, no line breaks), a slice per step. */
export function* encodeBase64(bytes: Uint8Array, sliceBytes = ENCODE_SLICE_BYTES): SlicedWork<string> {
  const size = sliceBytes - (sliceBytes % 3) || 3;
  const pieces: string[] = [];
  for (let start = 0; start < bytes.length; start += size) {
    pieces.push(encodeSlice(bytes.subarray(start, start + size)));
    yield Math.min(1, (start + size) / bytes.length);
  }
  return pieces.join("");
}

/** Characters of Base64 text taken per decoding slice. */
export const DECODE_SLICE_CHARACTERS = 4 * 1024 * 1024;
const ASCII_WHITE_SPACE = /[\t\n\f\r ]+/g;
const HAS_ASCII_WHITE_SPACE = /[\t\n\f\r ]/;
const OUTSIDE_ALPHABET = /[^A-Za-z0-9+/]/;

type NativeBase64Target = Uint8Array & { setFromBase64?: (text: string) => { read: number; written: number } };

/** Decodes whole groups of checked characters (no white space, no padding) into the output at `offset`. */
function decodeGroups(groups: string, output: Uint8Array, offset: number): number {
  const target = output.subarray(offset) as NativeBase64Target;
  if (typeof target.setFromBase64 === "function") return offset + target.setFromBase64(groups).written;
  const binary = atob(groups);
  for (let index = 0; index < binary.length; index++) output[offset + index] = binary.charCodeAt(index);
  return offset + binary.length;
}

/**
 * The bytes of Base64 text by the forgiving decoding of the web platform: ASCII white space anywhere is
 * ignored, the "=" padding may be left out, and anything else outside the standard alphabet (the URL-safe
 * "-" and "_" included), a misplaced "=" or a length that leaves one extra character makes the text
 * invalid: the result is then undefined. The caller trims the text first if it should.
 */
export function* decodeBase64(text: string, sliceCharacters = DECODE_SLICE_CHARACTERS): SlicedWork<Uint8Array<ArrayBuffer> | undefined> {
  const output = new Uint8Array(Math.floor((text.length * 3) / 4) + 3);
  let written = 0;
  // Cleaned characters not decoded yet. At least four stay back until the end, where the padding is.
  let pending = "";
  for (let start = 0; start < text.length; start += sliceCharacters) {
    const piece = text.slice(start, start + sliceCharacters);
    pending += HAS_ASCII_WHITE_SPACE.test(piece) ? piece.replace(ASCII_WHITE_SPACE, "") : piece;
    const ready = Math.floor((pending.length - 4) / 4) * 4;
    if (ready > 0) {
      const groups = pending.slice(0, ready);
      if (OUTSIDE_ALPHABET.test(groups)) return undefined;
      written = decodeGroups(groups, output, written);
      pending = pending.slice(ready);
    }
    yield Math.min(1, (start + sliceCharacters) / text.length);
  }
  let tail = pending;
  if (tail.length % 4 === 0) tail = tail.replace(/==?$/, "");
  if (tail.length % 4 === 1 || OUTSIDE_ALPHABET.test(tail)) return undefined;
  written = decodeGroups(tail, output, written);
  return output.subarray(0, written);
}

/** Bytes per slice when reading decoded bytes as text. */
export const TEXT_SLICE_BYTES = 8 * 1024 * 1024;

/**
 * The bytes read as UTF-8, or undefined when they are not valid UTF-8. A leading byte order mark is
 * kept as a character, so text that was encoded comes back exactly.
 */
export function* decodeUtf8(bytes: Uint8Array, sliceBytes = TEXT_SLICE_BYTES): SlicedWork<string | undefined> {
  const decoder = new TextDecoder("utf-8", { fatal: true, ignoreBOM: true });
  const pieces: string[] = [];
  try {
    for (let start = 0; start < bytes.length; start += sliceBytes) {
      pieces.push(decoder.decode(bytes.subarray(start, start + sliceBytes), { stream: true }));
      yield Math.min(1, (start + sliceBytes) / bytes.length);
    }
    pieces.push(decoder.decode());
  } catch {
    return undefined;
  }
  return pieces.join("");
}

// Characters no file name may hold on the desktop systems, control characters included.
const FORBIDDEN_IN_FILE_NAME = /[<>:"|?*\u0000-\u001f\u007f]/g;

/**
 * The typed name used as a bare file name: only the part after the last "/" or "\", without characters
 * a file name cannot hold and without the spaces and dots that Windows drops at its ends;
 * "decoded-file" when nothing usable is left.
 */
export function decodedFileName(typed: string): string {
  const lastPart = typed.slice(Math.max(typed.lastIndexOf("/"), typed.lastIndexOf("\\")) + 1);
  const cleaned = lastPart
    .replace(FORBIDDEN_IN_FILE_NAME, "")
    .trim()
    .replace(/[. ]+$/, "");
  return cleaned === "" ? DEFAULT_DECODED_FILE_NAME : cleaned;
}

/** "File downloaded: {name} ({size} KB)", the size in kibibytes with one decimal. */
export function fileDownloadedMessage(fileName: string, byteCount: number): string {
  return `File downloaded: ${fileName} (${formatFixed(byteCount / 1024, 1)} KB)`;
}
