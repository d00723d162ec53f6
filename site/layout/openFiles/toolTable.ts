import type { FileKind } from "./fileKinds";

/*
 * Which tool pages take which kind of file through their drop zone, most likely first. Only pages
 * whose drop zone accepts the kind are listed: the image pages draw through the browser's image
 * decoder, so a HEIC photo goes to the HEIC converters only, and an SVG to the pages that keep
 * working on a drawing without pixels of its own. Text-like files (CSV, JSON, subtitles, plain
 * text) go to the pages that work on such text, which take the file's text into their text area
 * (files up to HANDED_TEXT_LIMIT), and to Base64 Encode, the one page whose drop zone takes any file.
 */

const pdfTools = [
  "merge-pdf",
  "split-pdf",
  "pdf-compress",
  "pdf-to-image",
  "rotate-pdf",
  "remove-pdf-pages",
  "reorder-pdf-pages",
  "pdf-editor",
  "pdf-to-word",
  "pdf-to-excel",
  "pdf-watermark",
  "add-page-numbers",
  "resize-pdf",
  "crop-pdf",
];

/** The pages that take any picture the browser can draw, with the kinds a page narrows itself to. */
const pictureTools: readonly (string | { readonly slug: string; readonly only: readonly FileKind[] })[] = [
  "image-compressor",
  "resize-image",
  "image-format-converter",
  "crop-image",
  "rotate-image",
  "flip-image",
  { slug: "jpg-to-pdf", only: ["jpeg", "png"] },
  { slug: "exif-viewer", only: ["jpeg"] },
  "image-to-text-ocr",
  "image-watermark",
  "bulk-image-resize",
  "merge-images",
  "collage-maker",
  "image-enlarger",
  "image-splitter",
  "round-corners-image",
  "blur-image",
  "sharpen-image",
  "grayscale-image",
  "invert-image-colors",
  "pixelate-effect-image",
  "colorize-image",
  "duotone-effect-spotify",
  "meme-generator",
  "screenshot-mockup",
  "favicon-generator",
  "gif-maker",
  "image-to-base64",
  "image-color-picker",
  "get-colors-image",
  "color-palette-from-image",
];

function picturesOf(kind: FileKind): string[] {
  return pictureTools.flatMap((tool) => {
    if (typeof tool === "string") return [tool];
    return tool.only.includes(kind) ? [tool.slug] : [];
  });
}

const drawingTools = [
  "svg-to-png",
  "image-format-converter",
  "resize-image",
  "crop-image",
  "rotate-image",
  "flip-image",
  "image-to-base64",
  "favicon-generator",
  "image-color-picker",
];

const videoTools = ["trim-video", "crop-video", "video-to-gif", "video-to-mp3"];

const anyFileTools = ["base64-encode"];

/** A text area draws a few megabytes at most without keeping the page busy for seconds. */
export const HANDED_TEXT_LIMIT = 2 * 1024 * 1024;

/** The pages that take a text-like file's text into their text area rather than through a drop zone. */
export const textInputTools: ReadonlySet<string> = new Set([
  "csv-to-json",
  "json-formatter",
  "json-to-csv",
  "json-to-xml",
  "vtt-to-srt",
  "count-words",
  "case-converter",
  "find-and-replace",
  "word-frequency-counter",
  "sentence-counter",
]);

export const toolsByKind: Readonly<Record<FileKind, readonly string[]>> = {
  pdf: pdfTools,
  png: picturesOf("png"),
  jpeg: picturesOf("jpeg"),
  gif: ["gif-to-mp4", ...picturesOf("gif")],
  webp: picturesOf("webp"),
  bmp: picturesOf("bmp"),
  svg: drawingTools,
  heic: ["heic-to-jpg", "heic-to-png", "heic-to-pdf"],
  mp4: ["mp4-to-mp3", ...videoTools],
  mov: ["mov-to-mp4", ...videoTools],
  "webm-video": videoTools,
  mkv: videoTools,
  mp3: ["mp3-to-ogg"],
  ogg: [],
  wav: [],
  "webm-audio": [],
  docx: ["word-to-pdf", "word-to-text", "word-to-html"],
  csv: ["csv-to-json", ...anyFileTools],
  json: ["json-formatter", "json-to-csv", "json-to-xml", ...anyFileTools],
  srt: anyFileTools,
  vtt: ["vtt-to-srt", ...anyFileTools],
  text: ["count-words", "case-converter", "find-and-replace", "word-frequency-counter", "sentence-counter", ...anyFileTools],
};

/** The pages that take several files at once; any other page takes the first file given. */
export const severalFileTools: ReadonlySet<string> = new Set([
  "merge-pdf",
  "jpg-to-pdf",
  "heic-to-pdf",
  "bulk-image-resize",
  "merge-images",
  "collage-maker",
  "gif-maker",
]);
