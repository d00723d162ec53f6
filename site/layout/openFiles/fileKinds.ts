/** The kinds of file the tools take, told apart by MIME type first and by the name's extension second. */

export type FileKind =
  | "pdf"
  | "png"
  | "jpeg"
  | "gif"
  | "webp"
  | "bmp"
  | "svg"
  | "heic"
  | "mp4"
  | "mov"
  | "webm-video"
  | "mkv"
  | "mp3"
  | "ogg"
  | "wav"
  | "webm-audio"
  | "docx"
  | "csv"
  | "json"
  | "srt"
  | "vtt"
  | "text";

interface KindDescription {
  readonly label: string;
  /** The type a file of this kind is handed to a tool with, whatever type it came with. */
  readonly mimeType: string;
  readonly mimeTypes: readonly string[];
  readonly extensions: readonly string[];
}

const kinds: Readonly<Record<FileKind, KindDescription>> = {
  pdf: { label: "PDF document", mimeType: "application/pdf", mimeTypes: ["application/x-pdf"], extensions: ["pdf"] },
  png: { label: "PNG image", mimeType: "image/png", mimeTypes: [], extensions: ["png"] },
  jpeg: { label: "JPEG image", mimeType: "image/jpeg", mimeTypes: ["image/jpg", "image/pjpeg"], extensions: ["jpg", "jpeg", "jpe", "jfif"] },
  gif: { label: "GIF image", mimeType: "image/gif", mimeTypes: [], extensions: ["gif"] },
  webp: { label: "WebP image", mimeType: "image/webp", mimeTypes: [], extensions: ["webp"] },
  bmp: { label: "BMP image", mimeType: "image/bmp", mimeTypes: ["image/x-bmp", "image/x-ms-bmp"], extensions: ["bmp"] },
  svg: { label: "SVG image", mimeType: "image/svg+xml", mimeTypes: [], extensions: ["svg"] },
  heic: {
    label: "HEIC photo",
    mimeType: "image/heic",
    mimeTypes: ["image/heif", "image/heic-sequence", "image/heif-sequence"],
    extensions: ["heic", "heif"],
  },
  mp4: { label: "MP4 video", mimeType: "video/mp4", mimeTypes: [], extensions: ["mp4", "m4v"] },
  mov: { label: "MOV video", mimeType: "video/quicktime", mimeTypes: [], extensions: ["mov", "qt"] },
  "webm-video": { label: "WebM video", mimeType: "video/webm", mimeTypes: [], extensions: ["webm"] },
  mkv: { label: "MKV video", mimeType: "video/x-matroska", mimeTypes: ["video/matroska"], extensions: ["mkv"] },
  mp3: { label: "MP3 audio", mimeType: "audio/mpeg", mimeTypes: ["audio/mp3", "audio/x-mp3", "audio/mpeg3"], extensions: ["mp3"] },
  ogg: { label: "OGG audio", mimeType: "audio/ogg", mimeTypes: ["audio/vorbis", "audio/x-vorbis+ogg", "application/ogg"], extensions: ["ogg", "oga"] },
  wav: { label: "WAV audio", mimeType: "audio/wav", mimeTypes: ["audio/x-wav", "audio/wave", "audio/vnd.wave"], extensions: ["wav"] },
  "webm-audio": { label: "WebM audio", mimeType: "audio/webm", mimeTypes: [], extensions: ["weba"] },
  docx: {
    label: "Word document",
    mimeType: "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
    mimeTypes: [],
    extensions: ["docx"],
  },
  csv: { label: "CSV file", mimeType: "text/csv", mimeTypes: ["application/csv", "text/x-csv"], extensions: ["csv"] },
  json: { label: "JSON file", mimeType: "application/json", mimeTypes: ["text/json"], extensions: ["json"] },
  srt: { label: "SRT subtitles", mimeType: "application/x-subrip", mimeTypes: ["text/srt", "text/x-srt"], extensions: ["srt"] },
  vtt: { label: "WebVTT subtitles", mimeType: "text/vtt", mimeTypes: [], extensions: ["vtt"] },
  text: { label: "Plain text", mimeType: "text/plain", mimeTypes: [], extensions: ["txt", "text"] },
};

const textKinds: ReadonlySet<FileKind> = new Set(["csv", "json", "srt", "vtt", "text"]);

const kindByMimeType = new Map<string, FileKind>();
const kindByExtension = new Map<string, FileKind>();
for (const [kind, description] of Object.entries(kinds) as [FileKind, KindDescription][]) {
  for (const type of [description.mimeType, ...description.mimeTypes]) kindByMimeType.set(type, kind);
  for (const extension of description.extensions) kindByExtension.set(extension, kind);
}

/** The name's extension in lower case, without the dot; "" when it has none. */
export function extensionOf(name: string): string {
  const dot = name.lastIndexOf(".");
  return dot > 0 ? name.slice(dot + 1).toLowerCase() : "";
}

/** The bare MIME type in lower case: "Text/Plain; charset=utf-8" gives "text/plain". */
export function essenceOf(type: string): string {
  return type.split(";")[0]!.trim().toLowerCase();
}

/**
 * The kind of a file from its MIME type, or from its extension when the type is missing or says
 * nothing ("application/octet-stream", as systems give for a .heic or .mkv). A ".webm" holding
 * only sound comes as "audio/webm". Undefined for a kind no tool takes.
 */
export function kindOfFile(name: string, type: string): FileKind | undefined {
  const essence = essenceOf(type);
  const byExtension = kindByExtension.get(extensionOf(name));
  if (essence === "" || essence === "application/octet-stream") return byExtension;
  // Subtitles, CSV and JSON often come as plain text: their extension says more.
  if (essence === "text/plain" && byExtension !== undefined && textKinds.has(byExtension)) return byExtension;
  const byType = kindByMimeType.get(essence);
  if (byType !== undefined) return byType;
  // An unusual spelling of a known type ("image/x-png"): the extension decides within the type's family.
  return byExtension !== undefined && sameFamily(essence, byExtension) ? byExtension : undefined;
}

function sameFamily(essence: string, kind: FileKind): boolean {
  const family = (type: string) => type.split("/")[0];
  return family(essence) === family(kinds[kind].mimeType);
}

export function kindLabel(kind: FileKind): string {
  return kinds[kind].label;
}

export function kindMimeType(kind: FileKind): string {
  return kinds[kind].mimeType;
}
