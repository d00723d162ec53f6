// WebP written by a WebAssembly encoder, for engines whose canvas quietly hands back PNG when asked
// for WebP. Loaded on first need, in the page or in the encoding worker.
import plainWebpWasmUrl from "@jsquash/webp/codec/enc/webp_enc.wasm?url";
import simdWebpWasmUrl from "@jsquash/webp/codec/enc/webp_enc_simd.wasm?url";

/** Quality the canvas uses for WebP when none is given. */
export const DEFAULT_WEBP_QUALITY = 0.8;

/** Whether the bytes start as a WebP file does: "RIFF", four size bytes, "WEBP". */
export function isWebpBytes(bytes: Uint8Array): boolean {
  const text = (start: number, end: number) => String.fromCharCode(...bytes.subarray(start, end));
  return bytes.length >= 12 && text(0, 4) === "RIFF" && text(8, 12) === "WEBP";
}

export async function isWebpBlob(blob: Blob): Promise<boolean> {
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

/** The pixels as WebP bytes (quality 0–1); an empty array when the encoder wrote nothing. */
export async function encodeWebpPixels(pixels: ImageData, quality = DEFAULT_WEBP_QUALITY): Promise<ArrayBuffer> {
  const encode = await loadWebpEncoder();
  return encode(pixels, { quality: Math.min(1, Math.max(0, quality)) * 100 });
}
