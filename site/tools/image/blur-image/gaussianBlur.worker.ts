import { gaussianBlurPixels } from "./gaussianBlur";
import type { BlurJob } from "./blurImage";

// Blurs a photo's pixels off the page's thread, so the page stays responsive while it works.
addEventListener("message", (event: MessageEvent<BlurJob>) => {
  const { pixels, width, height, sigma } = event.data;
  gaussianBlurPixels(pixels, width, height, sigma);
  postMessage(pixels, { transfer: [pixels.buffer] });
});
