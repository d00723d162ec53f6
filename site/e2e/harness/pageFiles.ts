// Files in and out of a tool page, for the pages that take pictures and save files: images painted in
// the page or built from bytes, dropped on a drop zone or chosen in a file input; every download caught
// (a link's click or FileSaver's dispatched click) and its bytes read back; kept files read as data URLs;
// saved images decoded in the page. In Node: a file's format by its signature and the sizes in PNG, JPEG
// and WebP headers.

import { expect } from "vitest";

import type { Browser } from "./engines";
import type { ToolForms } from "./toolForms";

export type Pixel = [number, number, number, number];
export type Point = [number, number];

export interface SavedFile {
  name: string;
  bytes: Buffer;
}

export interface PaintOptions {
  /** The file's name; the key it is kept under by default. */
  name?: string;
  /** "image/png" by default. */
  type?: string;
  /** The encoder quality for JPEG and WebP. */
  quality?: number;
}

export interface DecodeOptions {
  /** Points in the image whose RGBA values are read. */
  points?: Point[];
  /** A CSS colour laid under the image: transparent pixels then read as that colour. */
  background?: string;
  /** A band of `background` this many pixels wide drawn around the image (points stay in image coordinates). */
  margin?: number;
  /** Also give every pixel drawn, margin included, in rows of width + 2 × margin. */
  withData?: boolean;
}

export interface DecodedImage {
  width: number;
  height: number;
  /** The pixels at the points asked for, in their order. */
  pixels: Pixel[];
  /** RGBA bytes of the whole drawing when asked for, else null. */
  data: Uint8ClampedArray | null;
  /** The width of a row of `data`, margins included. */
  dataWidth: number;
}

// In the page, under window.__pageFiles: the files made (kept by key), drops and choices of them, the
// downloads caught with their bytes as Base64, and decoding.
const installScript = `
  const toBase64 = (bytes) => {
    let binary = '';
    for (let start = 0; start < bytes.length; start += 0x8000) binary += String.fromCharCode(...bytes.subarray(start, start + 0x8000));
    return btoa(binary);
  };
  const fromBase64 = (base64) => Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
  const transferOf = (keys) => {
    const transfer = new DataTransfer();
    for (const key of keys) {
      const file = pageFiles.files[key];
      if (file === undefined) throw new Error('no file kept as ' + key);
      transfer.items.add(file);
    }
    return transfer;
  };
  const pageFiles = {
    files: {},
    downloads: [],
    paint(key, width, height, paintSource, name, type, quality) {
      const paint = (0, eval)(paintSource);
      const canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      const context = canvas.getContext('2d');
      const image = context.createImageData(width, height);
      for (let index = 0; index < width * height; index += 1) image.data.set(paint(index % width, Math.floor(index / width), width, height), index * 4);
      context.putImageData(image, 0, 0);
      return new Promise((resolve, reject) => canvas.toBlob((blob) => {
        if (blob === null) return reject(new Error('the canvas gave no ' + type));
        pageFiles.files[key] = new File([blob], name, { type });
        resolve(blob.size);
      }, type, quality));
    },
    bytes(key, base64, name, type) {
      pageFiles.files[key] = new File([fromBase64(base64)], name, { type });
    },
    drop(keys, zone) {
      const target = document.querySelectorAll('.tool-workspace .file-drop-zone')[zone];
      if (target === undefined) throw new Error('no drop zone ' + zone);
      target.dispatchEvent(new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: transferOf(keys) }));
    },
    choose(keys, selector) {
      const input = document.querySelector(selector);
      if (input === null) throw new Error('no file input ' + selector);
      input.files = transferOf(keys).files;
      input.dispatchEvent(new Event('change', { bubbles: true }));
    },
    dataUrl(key) {
      const file = pageFiles.files[key];
      if (file === undefined) throw new Error('no file kept as ' + key);
      return new Promise((resolve, reject) => {
        const reader = new FileReader();
        reader.onload = () => resolve(reader.result);
        reader.onerror = () => reject(reader.error);
        reader.readAsDataURL(file);
      });
    },
    record(link) {
      const entry = { name: link.download, base64: null, error: null };
      pageFiles.downloads.push(entry);
      fetch(link.href)
        .then((response) => response.arrayBuffer())
        .then((buffer) => { entry.base64 = toBase64(new Uint8Array(buffer)); }, (error) => { entry.error = String(error); });
    },
    async decode(base64, points, background, margin, withData) {
      const bitmap = await createImageBitmap(new Blob([fromBase64(base64)]), { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
      const canvas = document.createElement('canvas');
      canvas.width = bitmap.width + 2 * margin;
      canvas.height = bitmap.height + 2 * margin;
      const context = canvas.getContext('2d');
      if (background !== null) {
        context.fillStyle = background;
        context.fillRect(0, 0, canvas.width, canvas.height);
      }
      context.drawImage(bitmap, margin, margin);
      return {
        width: bitmap.width,
        height: bitmap.height,
        pixels: points.map(([x, y]) => [...context.getImageData(x + margin, y + margin, 1, 1).data]),
        data: withData ? toBase64(context.getImageData(0, 0, canvas.width, canvas.height).data) : null,
      };
    },
  };
  window.__pageFiles = pageFiles;
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    if (this.download) pageFiles.record(this);
    else click.call(this);
  };
  const dispatch = EventTarget.prototype.dispatchEvent;
  HTMLAnchorElement.prototype.dispatchEvent = function (event) {
    if (event.type === 'click' && this.download) {
      pageFiles.record(this);
      return true;
    }
    return dispatch.call(this, event);
  };`;

export type PageFiles = ReturnType<typeof pageFiles>;

/** Files for the tool pages of a file's browser (as `browserPerFile` gives it). */
export function pageFiles(tests: { readonly browser: Browser; readonly form: ToolForms }) {
  const session = () => tests.browser.session;
  const execute = <T>(script: string, ...args: unknown[]) => session().execute<T>(script, ...args);
  // Calls a page helper that gives a promise; a failure comes back as { failed } rather than a timeout.
  const callAsync = <T>(helper: string, ...args: unknown[]) =>
    session().executeAsync<T | { failed: string }>(
      `const [helper, ...args] = arguments;
       const done = args.pop();
       Promise.resolve().then(() => window.__pageFiles[helper](...args)).then(done, (error) => done({ failed: String(error) }));`,
      helper,
      ...args,
    );
  const failed = (value: unknown): string | undefined =>
    typeof value === "object" && value !== null && "failed" in value ? String(value.failed) : undefined;

  const files = {
    /** Opens a tool page and installs the page helpers there (again after every navigation). */
    async openTool(route: string): Promise<void> {
      await tests.form.openTool(route);
      await execute(installScript);
    },

    /**
     * Paints an image file kept as `key`: the pixel at (x, y) is `paint(x, y, width, height)`, `paint`
     * being a function's source giving [r, g, b, a]. Gives the file's size in bytes.
     */
    async paint(key: string, width: number, height: number, paint: string, options: PaintOptions = {}): Promise<number> {
      const size = await callAsync<number>(
        "paint",
        key,
        width,
        height,
        paint,
        options.name ?? key,
        options.type ?? "image/png",
        options.quality,
      );
      const failure = failed(size);
      if (failure !== undefined) throw new Error(`painting ${key}: ${failure}`);
      return size as number;
    },

    /** Keeps a file of these bytes as `key`. */
    async bytes(key: string, bytes: Uint8Array | number[], type: string, name = key): Promise<void> {
      await execute("window.__pageFiles.bytes(...arguments);", key, Buffer.from(bytes).toString("base64"), name, type);
    },

    /** Drops the kept files, in this order, on the `zone`th drop zone of the workspace. */
    async drop(keys: string[], zone = 0): Promise<void> {
      await execute("window.__pageFiles.drop(arguments[0], arguments[1]);", keys, zone);
    },

    /** Paints an image (kept under its name) and drops it alone on the `zone`th drop zone. */
    async dropPainted(width: number, height: number, paint: string, options: PaintOptions & { zone?: number } = {}): Promise<void> {
      const key = options.name ?? "picture.png";
      await files.paint(key, width, height, paint, { ...options, name: key });
      await files.drop([key], options.zone);
    },

    /** Drops one file of these bytes on the `zone`th drop zone. */
    async dropBytes(bytes: Uint8Array | number[], name: string, type: string, zone = 0): Promise<void> {
      await files.bytes(name, bytes, type);
      await files.drop([name], zone);
    },

    /** Gives the kept files to the file input matching `selector`, as a choice in its dialog would. */
    async choose(keys: string[], selector: string): Promise<void> {
      await execute("window.__pageFiles.choose(arguments[0], arguments[1]);", keys, selector);
    },

    /** The sizes in bytes of the kept files. */
    sizes: (keys: string[]) => execute<number[]>("return arguments[0].map((key) => window.__pageFiles.files[key].size);", keys),

    /** A kept file read as a data URL, as FileReader gives it to the page. */
    async dataUrl(key: string): Promise<string> {
      const url = await callAsync<string>("dataUrl", key);
      const failure = failed(url);
      if (failure !== undefined) throw new Error(`reading ${key}: ${failure}`);
      return url as string;
    },

    /** How many downloads the page has started since it was opened. */
    downloadCount: () => execute<number>("return window.__pageFiles.downloads.length;"),

    /** The `index`th download (from 0), once its bytes are read. */
    async download(index: number, timeout = 10_000): Promise<SavedFile> {
      const entry = await session().waitFor<{ name: string; base64: string | null; error: string | null }>(
        `const entry = window.__pageFiles.downloads[${index}];
         return (entry?.base64 != null || entry?.error != null) && entry;`,
        { what: `download ${index + 1}`, timeout },
      );
      if (entry.error !== null) throw new Error(`download ${entry.name} could not be read: ${entry.error}`);
      return { name: entry.name, bytes: Buffer.from(entry.base64!, "base64") };
    },

    /** Runs `action` (a button press, say) and gives the file it saves. */
    async saveWith(action: () => Promise<unknown>, timeout?: number): Promise<SavedFile> {
      const count = await files.downloadCount();
      await action();
      return files.download(count, timeout);
    },

    /** Presses the workspace button `caption` and gives the file it saves. */
    saveBy: (caption: string, timeout?: number) => files.saveWith(() => tests.form.press(caption), timeout),

    /** Decodes an image file in the page: its size, the pixels at `points` and, when asked, all of them. */
    async decode(bytes: Buffer, options: DecodeOptions = {}): Promise<DecodedImage> {
      const decoded = await callAsync<{ width: number; height: number; pixels: Pixel[]; data: string | null }>(
        "decode",
        bytes.toString("base64"),
        options.points ?? [],
        options.background ?? null,
        options.margin ?? 0,
        options.withData ?? false,
      );
      const failure = failed(decoded);
      if (failure !== undefined) throw new Error(`the image could not be decoded: ${failure}`);
      const { width, height, pixels, data } = decoded as { width: number; height: number; pixels: Pixel[]; data: string | null };
      return {
        width,
        height,
        pixels,
        data: data === null ? null : new Uint8ClampedArray(Buffer.from(data, "base64")),
        dataWidth: width + 2 * (options.margin ?? 0),
      };
    },
  };
  return files;
}

/** The sum of the differences of red, green and blue. */
export function colourDistance(pixel: ArrayLike<number>, colour: ArrayLike<number>): number {
  return Math.abs(pixel[0]! - colour[0]!) + Math.abs(pixel[1]! - colour[1]!) + Math.abs(pixel[2]! - colour[2]!);
}

/**
 * How many pixels of a decoded image's data pass `test`: all of them (margins included), or those of
 * the rectangle [left, top, width, height] in data coordinates.
 */
export function countPixels(image: DecodedImage, test: (pixel: Uint8ClampedArray) => boolean, area?: number[]): number {
  if (image.data === null) throw new Error("decode the image with withData to count its pixels");
  const rows = image.data.length / 4 / image.dataWidth;
  const [left, top, width, height] = area ?? [0, 0, image.dataWidth, rows];
  let count = 0;
  for (let y = top!; y < top! + height!; y += 1) {
    for (let x = left!; x < left! + width!; x += 1) {
      const offset = (y * image.dataWidth + x) * 4;
      if (test(image.data.subarray(offset, offset + 4))) count += 1;
    }
  }
  return count;
}

export const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

/** "PNG", "JPEG", "WEBP" or "GIF" by the file's signature, else its first twelve bytes in hexadecimal. */
export function formatOf(bytes: Buffer): string {
  if (bytes.subarray(0, 8).equals(PNG_SIGNATURE)) return "PNG";
  if (bytes[0] === 0xff && bytes[1] === 0xd8 && bytes[2] === 0xff) return "JPEG";
  if (bytes.toString("latin1", 0, 4) === "RIFF" && bytes.toString("latin1", 8, 12) === "WEBP") return "WEBP";
  if (/^GIF8[79]a$/.test(bytes.toString("latin1", 0, 6))) return "GIF";
  return bytes.subarray(0, 12).toString("hex");
}

/** Width and height from a PNG's header (the signature checked first). */
export function pngSize(bytes: Buffer): { width: number; height: number } {
  expect(bytes.subarray(0, 8)).toEqual(PNG_SIGNATURE);
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

/** Width and height from a JPEG's first start-of-frame marker. */
export function jpegSize(bytes: Buffer): { width: number; height: number } {
  expect([bytes[0], bytes[1]]).toEqual([0xff, 0xd8]);
  let offset = 2;
  while (offset + 4 <= bytes.length) {
    const marker = bytes[offset + 1]!;
    const length = bytes.readUInt16BE(offset + 2);
    if (marker >= 0xc0 && marker <= 0xc3) return { height: bytes.readUInt16BE(offset + 5), width: bytes.readUInt16BE(offset + 7) };
    offset += 2 + length;
  }
  throw new Error("no frame in the JPEG");
}

/** Width and height from a lossy ("VP8 "), lossless ("VP8L") or extended ("VP8X") WebP. */
export function webpSize(bytes: Buffer): { width: number; height: number } {
  expect([bytes.toString("latin1", 0, 4), bytes.toString("latin1", 8, 12)]).toEqual(["RIFF", "WEBP"]);
  const chunk = bytes.toString("latin1", 12, 16);
  if (chunk === "VP8 ") return { width: bytes.readUInt16LE(26) & 0x3fff, height: bytes.readUInt16LE(28) & 0x3fff };
  if (chunk === "VP8L") {
    const bits = bytes.readUInt32LE(21);
    return { width: (bits & 0x3fff) + 1, height: ((bits >> 14) & 0x3fff) + 1 };
  }
  if (chunk === "VP8X") return { width: bytes.readUIntLE(24, 3) + 1, height: bytes.readUIntLE(27, 3) + 1 };
  throw new Error(`WebP chunk ${chunk}`);
}
