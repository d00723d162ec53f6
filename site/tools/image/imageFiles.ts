// Turning a picked file into a decoded image. Every promise here settles: a file that cannot be
// read or decoded rejects, so no caller waits forever.

/** Thrown when the web view cannot decode a file or address as an image. */
export class ImageDecodingError extends Error {
  override name = "ImageDecodingError";
}

/** The file read whole as a data URL by the browser's file reader. */
export function readAsDataUrl(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => {
      if (typeof reader.result === "string") resolve(reader.result);
      else reject(new Error("The file could not be read."));
    };
    reader.onerror = () => reject(reader.error ?? new Error("The file could not be read."));
    reader.onabort = () => reject(new Error("Reading the file was stopped."));
    reader.readAsDataURL(file);
  });
}

/** A new image element loaded from `source`; resolves on its load event, rejects on its error event. */
export function decodeImage(source: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => {
      image.onload = image.onerror = null;
      resolve(image);
    };
    image.onerror = () => {
      image.onload = image.onerror = null;
      reject(new ImageDecodingError("The file could not be read as an image."));
    };
    image.src = source;
  });
}

/** Data-URL decoding: the data URL doubles as the on-screen preview. */
export async function decodeFileAsDataUrl(file: Blob): Promise<{ dataUrl: string; image: HTMLImageElement }> {
  const dataUrl = await readAsDataUrl(file);
  return { dataUrl, image: await decodeImage(dataUrl) };
}

/**
 * Object-URL decoding. The URL stays valid for the caller, who releases it when the image is no
 * longer shown; it is released here only when decoding fails.
 */
export async function decodeFileAsObjectUrl(file: Blob): Promise<{ url: string; image: HTMLImageElement }> {
  const url = URL.createObjectURL(file);
  try {
    return { url, image: await decodeImage(url) };
  } catch (error) {
    URL.revokeObjectURL(url);
    throw error;
  }
}
