import { useRef, useState } from "react";
import { decodeFileAsDataUrl } from "./imageFiles";

export interface LoadedImage {
  readonly dataUrl: string;
  readonly image: HTMLImageElement;
  readonly width: number;
  readonly height: number;
}

export const UNREADABLE_IMAGE_MESSAGE = "❌ This file could not be read as an image.";

/**
 * One picked image by data-URL decoding. A later pick replaces an earlier one still decoding; a
 * file that cannot be decoded leaves no image loaded and says so.
 */
export function useImageUpload(onLoaded?: (loaded: LoadedImage) => void) {
  const [loaded, setLoaded] = useState<LoadedImage>();
  const [error, setError] = useState<string>();
  const pickCount = useRef(0);
  const current = useRef<LoadedImage>(undefined);

  const pick = async (files: readonly File[]) => {
    const file = files[0];
    if (file === undefined) return;
    const pickNumber = ++pickCount.current;
    setError(undefined);
    try {
      const { dataUrl, image } = await decodeFileAsDataUrl(file);
      if (pickNumber !== pickCount.current) return;
      if (image.naturalWidth === 0 || image.naturalHeight === 0) throw new Error("no pixels");
      const next = { dataUrl, image, width: image.naturalWidth, height: image.naturalHeight };
      current.current = next;
      setLoaded(next);
      onLoaded?.(next);
    } catch {
      if (pickNumber !== pickCount.current) return;
      current.current = undefined;
      setLoaded(undefined);
      setError(UNREADABLE_IMAGE_MESSAGE);
    }
  };

  return {
    loaded,
    error,
    pick: (files: readonly File[]) => void pick(files),
    /** Whether `image` is still the loaded one: work on an image replaced meanwhile is dropped. */
    isCurrent: (image: LoadedImage) => current.current === image,
  };
}
