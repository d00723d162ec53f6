import { useEffect, useState } from "react";
import type { PixelSize } from "./pixelSize";

export interface BlobResult {
  readonly blob: Blob;
  readonly url: string;
  /** The picture's size, for pages that show it. */
  readonly size?: PixelSize;
}

/** A result Blob with an object URL for showing it, released when replaced, cleared or when the page closes. */
export function useBlobResult() {
  const [result, setResult] = useState<BlobResult>();
  useEffect(() => (result === undefined ? undefined : () => URL.revokeObjectURL(result.url)), [result]);
  return {
    result,
    setBlob: (blob: Blob | undefined, size?: PixelSize) =>
      setResult(blob === undefined ? undefined : { blob, size, url: URL.createObjectURL(blob) }),
  };
}
