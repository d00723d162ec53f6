// Encodes one picture off the page thread: drawing it into an OffscreenCanvas and encoding it there
// keeps the page answering while a large PNG is written, which takes seconds.
import { encodeWebpPixels, isWebpBlob } from "./webpEncoder";

export interface EncodingJob {
  readonly bitmap: ImageBitmap;
  readonly type: string;
  readonly quality?: number;
}

export type EncodingAnswer = { readonly blob: Blob } | { readonly failure: string };

self.onmessage = async ({ data: { bitmap, type, quality } }: MessageEvent<EncodingJob>) => {
  const answer = (message: EncodingAnswer) => self.postMessage(message);
  try {
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    if (context === null) throw new Error("no drawing context");
    context.drawImage(bitmap, 0, 0);
    bitmap.close();
    const blob = await canvas.convertToBlob({ type, quality });
    if (type === "image/webp" && !(await isWebpBlob(blob))) {
      const bytes = await encodeWebpPixels(context.getImageData(0, 0, canvas.width, canvas.height), quality);
      answer({ blob: new Blob([bytes], { type: "image/webp" }) });
    } else {
      answer({ blob });
    }
  } catch (error) {
    answer({ failure: error instanceof Error ? error.message : String(error) });
  }
};
