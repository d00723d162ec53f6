// Canvas encoding to PNG, JPEG and WebP. Where the web view's canvas cannot write WebP it quietly
// hands back PNG; the encoded bytes tell, and WebP is then written by a WebAssembly encoder, loaded
// on first need.
import plainWebpWasmUrl from "@jsquash/webp/codec/enc/webp_enc.wasm?url";
import simdWebpWasmUrl from "@jsquash/webp/codec/enc/webp_enc_simd.wasm?url";
import { readAsDataUrl } from "./imageFiles";

export type ImageType = "image/png" | "image/jpeg" | "image/webp";

/** An encoding that came back empty or failed; the message can be shown to the user as it is. */
export class ImageEncodingError extends Error {
  override name = "ImageEncodingError";
}

export const EMPTY_ENCODING_MESSAGE =
  "The image could not be encoded: it is larger than this browser's canvas allows. Try a smaller image.";

/** Quality the canvas uses for WebP when none is given. */
const DEFAULT_WEBP_QUALITY = 0.8;

function canvasToBlob(canvas: HTMLCanvasElement, type: ImageType, quality?: number): Promise<Blob> {
  return new Promise((resolve, reject) => {
    if (canvas.width === 0 || canvas.height === 0) {
      reject(new ImageEncodingError("The image could not be encoded: it has no pixels."));
      return;
    }
    try {
      canvas.toBlob(
        (blob) => {
          if (blob === null || blob.size === 0) reject(new ImageEncodingError(EMPTY_ENCODING_MESSAGE));
          else resolve(blob);
        },
        type,
        quality,
      );
    } catch (error) {
      reject(new ImageEncodingError(`The image could not be encoded: ${error instanceof Error ? error.message : String(error)}`));
    }
  });
}

/** Whether the bytes start as a WebP file does: "RIFF", four size bytes, "WEBP". */
export function isWebpBytes(bytes: Uint8Array): boolean {
  const text = (start: number, end: number) => String.fromCharCode(...bytes.subarray(start, end));
  return bytes.length >= 12 && text(0, 4) === "RIFF" && text(8, 12) === "WEBP";
}

async function isWebpBlob(blob: Blob): Promise<boolean> {
  return isWebpBytes(new Uint8Array(await blob.slice(0, 12).arrayBuffer()));
}

type WebpEncode = (data: ImageData, options?: { quality?: number }) => Promise<ArrayBuffer>;
let webpEncoder: Promise<WebpEncode> | undefined;

function loadWebpEncoder(): Promise<WebpEncode> {
  webpEncoder ??= (async () => {
    const { init, default: encode } = await import("@jsquash/webp/encode");
    await init({
      locateFile: (file: string) => new URL(file.includes("simd") ? simdWebpWasmUrl : plainWebpWasmUrl, location.href).href,
    });
    return encode;
  })();
  // A failed load is tried again on the next encoding rather than remembered.
  webpEncoder.catch(() => {
    webpEncoder = undefined;
  });
  return webpEncoder;
}

async function encodeWebpWithWasm(canvas: HTMLCanvasElement, quality = DEFAULT_WEBP_QUALITY): Promise<Blob> {
  const context = canvas.getContext("2d");
  if (context === null) throw new ImageEncodingError(EMPTY_ENCODING_MESSAGE);
  const pixels = context.getImageData(0, 0, canvas.width, canvas.height);
  let bytes: ArrayBuffer;
  try {
    const encode = await loadWebpEncoder();
    bytes = await encode(pixels, { quality: Math.min(1, Math.max(0, quality)) * 100 });
  } catch (error) {
    throw new ImageEncodingError(`The image could not be encoded as WebP: ${error instanceof Error ? error.message : String(error)}`);
  }
  if (bytes.byteLength === 0) throw new ImageEncodingError(EMPTY_ENCODING_MESSAGE);
  return new Blob([bytes], { type: "image/webp" });
}

/**
 * The canvas encoded as `type` (quality 0–1 for JPEG and WebP; ignored for PNG). Rejects with an
 * `ImageEncodingError` when the encoding comes back empty, as it does beyond the largest canvas.
 */
export async function encodeCanvas(canvas: HTMLCanvasElement, type: ImageType, quality?: number): Promise<Blob> {
  const blob = await canvasToBlob(canvas, type, quality);
  if (type === "image/webp" && !(await isWebpBlob(blob))) return encodeWebpWithWasm(canvas, quality);
  return blob;
}

/** As `encodeCanvas`, as a data URL. */
export async function encodeCanvasToDataUrl(canvas: HTMLCanvasElement, type: ImageType, quality?: number): Promise<string> {
  return readAsDataUrl(await encodeCanvas(canvas, type, quality));
}
