// Decodes every top-level picture of a HEIC/HEIF file with libheif (WebAssembly) off the page's thread.
// The page hands over the engine's loader script and WebAssembly as checked bytes, and the file.
import type { HeicDecodeReply, HeicDecodeRequest, HeicPicture } from "./heicDecoder";

interface HeifError {
  readonly code: number;
  readonly message?: string;
}

interface HeifImage {
  readonly handle: unknown;
  get_width(): number;
  get_height(): number;
  free(): void;
}

interface DecodedImage extends HeifError {
  readonly image: unknown;
  readonly channels: readonly { readonly id: number; readonly width: number; readonly height: number; readonly stride: number; readonly data: Uint8Array }[];
}

interface LibHeif {
  readonly heif_error_code: { readonly heif_error_Ok: number };
  readonly heif_colorspace: { readonly heif_colorspace_RGB: number };
  readonly heif_chroma: { readonly heif_chroma_interleaved_RGBA: number };
  readonly heif_channel: { readonly heif_channel_interleaved: number };
  heif_js_decode_image2(handle: unknown, colorspace: number, chroma: number): Promise<DecodedImage | null>;
  heif_image_release(image: unknown): void;
  heif_context_alloc(): number;
  heif_context_free(context: number): void;
  heif_context_read_from_memory(context: number, bytes: Uint8Array): HeifError;
  heif_js_context_get_list_of_top_level_image_IDs(context: number): (number[] & { code?: number }) | null;
  heif_js_context_get_image_handle(context: number, id: number): { code?: number } | null;
  HeifImage: new (handle: unknown) => HeifImage;
}

type LibHeifFactory = (options: {
  wasmBinary: ArrayBuffer;
  onRuntimeInitialized: () => void;
  onAbort: (reason: unknown) => void;
  print: (text: string) => void;
  printErr: (text: string) => void;
}) => LibHeif;

/** The loader is a plain script defining `libheif`; as a module it hands that factory over. */
async function loadLibHeif(loaderSource: ArrayBuffer, wasmBinary: ArrayBuffer): Promise<LibHeif> {
  const source = `${new TextDecoder().decode(loaderSource)}\nexport default libheif;`;
  const url = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
  let factory: LibHeifFactory;
  try {
    factory = ((await import(/* @vite-ignore */ url)) as { default: LibHeifFactory }).default;
  } finally {
    URL.revokeObjectURL(url);
  }
  // The loader fills the options object with the module's functions, and may be ready before it returns.
  return new Promise((resolve, reject) => {
    const options: Parameters<LibHeifFactory>[0] = {
      wasmBinary,
      onRuntimeInitialized: () => resolve(options as unknown as LibHeif),
      onAbort: (reason) => reject(new Error(`The HEIC decoder stopped: ${String(reason)}`)),
      // The engine's own log lines are not the user's concern.
      print: () => undefined,
      printErr: () => undefined,
    };
    factory(options);
  });
}

/** The decoder's own words for an error, without its trailing line break. */
function engineMessage(error: HeifError): string {
  return error.message?.trim() || `error ${error.code}`;
}

/** One picture as RGBA rows without padding. */
async function decodeRgba(heif: LibHeif, image: HeifImage, number: number): Promise<HeicPicture> {
  const width = image.get_width();
  const decoded = await heif.heif_js_decode_image2(
    image.handle,
    heif.heif_colorspace.heif_colorspace_RGB,
    heif.heif_chroma.heif_chroma_interleaved_RGBA,
  );
  if (decoded === null || decoded.code) {
    throw new Error(`Picture ${number} could not be decoded (${decoded === null ? "no answer from the decoder" : engineMessage(decoded)}).`);
  }
  try {
    const channel = decoded.channels.find((candidate) => candidate.id === heif.heif_channel.heif_channel_interleaved);
    if (channel === undefined) throw new Error(`Picture ${number} could not be decoded (no RGBA pixels).`);
    const rowLength = width * 4;
    const pixels = new Uint8Array(rowLength * channel.height);
    for (let row = 0; row < channel.height; row++) {
      pixels.set(channel.data.subarray(row * channel.stride, row * channel.stride + rowLength), row * rowLength);
    }
    return { width, height: channel.height, pixels: pixels.buffer };
  } finally {
    heif.heif_image_release(decoded.image);
  }
}

async function decodePictures(heif: LibHeif, bytes: Uint8Array): Promise<HeicPicture[]> {
  const context = heif.heif_context_alloc();
  if (!context) throw new Error("The HEIC decoder could not start.");
  try {
    const read = heif.heif_context_read_from_memory(context, bytes);
    if (read.code !== heif.heif_error_code.heif_error_Ok) {
      throw new Error(`The file is not a readable HEIC/HEIF image (${engineMessage(read)}).`);
    }
    const ids = heif.heif_js_context_get_list_of_top_level_image_IDs(context);
    if (ids === null || ids.code || ids.length === 0) throw new Error("The file holds no pictures.");
    const pictures: HeicPicture[] = [];
    for (const [index, id] of ids.entries()) {
      const handle = heif.heif_js_context_get_image_handle(context, id);
      if (handle === null || handle.code) throw new Error(`Picture ${index + 1} could not be read.`);
      const image = new heif.HeifImage(handle);
      try {
        pictures.push(await decodeRgba(heif, image, index + 1));
      } finally {
        image.free();
      }
    }
    return pictures;
  } finally {
    heif.heif_context_free(context);
  }
}

self.onmessage = async (event: MessageEvent<HeicDecodeRequest>) => {
  const { loader, wasm, file } = event.data;
  let reply: HeicDecodeReply;
  try {
    const heif = await loadLibHeif(loader, wasm);
    const pictures = await decodePictures(heif, new Uint8Array(file));
    reply = { pictures };
  } catch (error) {
    reply = { error: error instanceof Error ? error.message : String(error) };
  }
  const transfer = "pictures" in reply ? reply.pictures.map((picture) => picture.pixels) : [];
  self.postMessage(reply, { transfer });
};
