// The picked image and the result of the single-image resizing pages.
import { useEffect, useRef, useState } from "react";
import { decodeFileAsDataUrl, ImageDecodingError } from "./imageFiles";
import type { PixelSize } from "./pixelSize";

export interface PickedImage {
  readonly image: HTMLImageElement;
  readonly size: PixelSize;
}

/** An error's own message, or a general one when it has none. */
export function errorMessage(error: unknown, fallback = "Something went wrong."): string {
  const message = error instanceof Error ? error.message : typeof error === "string" ? error : "";
  return message.trim() === "" ? fallback : message;
}

/** An error as a "❌ " error line shows it. */
export const errorLineText = (error: unknown) => `❌ ${errorMessage(error)}`;

/**
 * The image of the last file picked (data-URL decoding). A later pick wins over one still decoding;
 * a file that cannot be decoded, or decodes to no pixels, leaves no image and the reason in `loadError`.
 */
export function usePickedImage(onLoaded?: (picked: PickedImage) => void) {
  const [picked, setPicked] = useState<PickedImage>();
  const [loadError, setLoadError] = useState<string>();
  const pickCount = useRef(0);
  const loadedCallback = useRef(onLoaded);
  loadedCallback.current = onLoaded;

  const pick = async (files: readonly File[]) => {
    const file = files[0];
    if (file === undefined) return;
    const pickNumber = ++pickCount.current;
    setLoadError(undefined);
    try {
      const { image } = await decodeFileAsDataUrl(file);
      const size = { width: image.naturalWidth, height: image.naturalHeight };
      if (size.width === 0 || size.height === 0) throw new ImageDecodingError("The image has no width or height to work with.");
      if (pickNumber !== pickCount.current) return;
      setPicked({ image, size });
      loadedCallback.current?.({ image, size });
    } catch (error) {
      if (pickNumber !== pickCount.current) return;
      setPicked(undefined);
      setLoadError(errorMessage(error));
    }
  };

  return { picked, loadError, pick };
}

export interface ImageResult {
  readonly blob: Blob;
  readonly url: string;
  readonly size: PixelSize;
}

/** A result held with an object URL for showing it, released when it is replaced or the page closes. */
export function useImageResult() {
  const [result, setResult] = useState<ImageResult>();
  useEffect(() => (result === undefined ? undefined : () => URL.revokeObjectURL(result.url)), [result]);
  const keep = (blob: Blob, size: PixelSize) => setResult({ blob, size, url: URL.createObjectURL(blob) });
  const clear = () => setResult(undefined);
  return { result, keep, clear };
}
