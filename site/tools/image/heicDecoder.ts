// HEIC/HEIF decoding for the converter pages: libheif runs in a worker of its own per file, with its
// loader and WebAssembly fetched once per visit from the engine's location (checked when elsewhere).
import { engineFileBytes } from "../kits/engineFiles";
import { sizedCanvas } from "./canvasWork";
import { encodeCanvas } from "./encoding";
import type { HeicTarget } from "./heicNames";

export interface HeicPicture {
  readonly width: number;
  readonly height: number;
  /** RGBA, 4 bytes a pixel, rows top to bottom. */
  readonly pixels: ArrayBuffer;
}

export interface HeicDecodeRequest {
  readonly loader: ArrayBuffer;
  readonly wasm: ArrayBuffer;
  readonly file: ArrayBuffer;
}

export type HeicDecodeReply = { readonly pictures: HeicPicture[] } | { readonly error: string };

interface EngineBytes {
  readonly loader: ArrayBuffer;
  readonly wasm: ArrayBuffer;
}

let engineBytes: Promise<EngineBytes> | undefined;

function loadEngineBytes(): Promise<EngineBytes> {
  engineBytes ??= Promise.all([engineFileBytes("heic", "libheif.js"), engineFileBytes("heic", "libheif.wasm")]).then(
    ([loader, wasm]) => ({ loader, wasm }),
  );
  // A failed load is tried again next time rather than remembered.
  engineBytes.catch(() => {
    engineBytes = undefined;
  });
  return engineBytes;
}

/**
 * Every top-level picture of the file, decoded in a new worker that is ended afterwards. Always settles:
 * a file the decoder cannot read, or a worker that fails, rejects with a message for the page.
 */
export async function decodeHeic(file: Blob, signal?: AbortSignal): Promise<HeicPicture[]> {
  if (file.size === 0) throw new Error("The file is empty.");
  const [{ loader, wasm }, bytes] = await Promise.all([loadEngineBytes(), file.arrayBuffer()]);
  signal?.throwIfAborted();
  const worker = new Worker(new URL("./heicDecode.worker.ts", import.meta.url), { type: "module" });
  try {
    const reply = await new Promise<HeicDecodeReply>((resolve, reject) => {
      worker.onmessage = (event: MessageEvent<HeicDecodeReply>) => resolve(event.data);
      worker.onerror = (event) => {
        event.preventDefault();
        reject(new Error(event.message || "The HEIC decoder stopped unexpectedly."));
      };
      worker.onmessageerror = () => reject(new Error("The HEIC decoder's answer could not be read."));
      signal?.addEventListener("abort", () => reject(signal.reason), { once: true });
      // The engine's bytes are copied (they serve every later file); the file's are handed over.
      worker.postMessage({ loader, wasm, file: bytes } satisfies HeicDecodeRequest, [bytes]);
    });
    if ("error" in reply) throw new Error(reply.error);
    return reply.pictures;
  } finally {
    worker.terminate();
  }
}

/** One decoded picture encoded as JPEG (quality 0–1) or PNG. */
export async function encodePicture(picture: HeicPicture, target: HeicTarget, quality: number): Promise<Blob> {
  const { canvas, context } = sizedCanvas(picture.width, picture.height);
  try {
    context.putImageData(new ImageData(new Uint8ClampedArray(picture.pixels), picture.width, picture.height), 0, 0);
    return target === "jpg" ? await encodeCanvas(canvas, "image/jpeg", quality) : await encodeCanvas(canvas, "image/png");
  } finally {
    canvas.width = 0;
    canvas.height = 0;
  }
}
