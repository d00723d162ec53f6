import { useEffect, useState } from "react";

export interface BlobResult {
  readonly blob: Blob;
  readonly url: string;
}

/** A result Blob with an object URL for showing it, released when replaced, cleared or when the page closes. */
export function useBlobResult() {
  const [result, setResult] = useState<BlobResult>();
  useEffect(() => (result === undefined ? undefined : () => URL.revokeObjectURL(result.url)), [result]);
  return {
    result,
    setBlob: (blob: Blob | undefined) => setResult(blob === undefined ? undefined : { blob, url: URL.createObjectURL(blob) }),
  };
}
