import { kindMimeType, kindOfFile } from "./fileKinds";
import { EMPTY_FILE_MESSAGE, type OpenedFile, type UsableFile } from "./openedFiles";

/*
 * Files the application was started with (or sent later) are one numbered batch: the window
 * answers "/__opened/<batch>/index.json" with one entry per file, and each readable file's bytes
 * at the address the entry names. A browser has none of this, and answers 404.
 */

/** The batch number in an "/open?batch=<n>" address, or undefined when it names none. */
export function batchOf(search: string): number | undefined {
  const value = new URLSearchParams(search).get("batch");
  if (value === null || !/^[1-9][0-9]{0,8}$/.test(value)) return undefined;
  return Number(value);
}

export function batchIndexUrl(batch: number): string {
  return `/__opened/${batch}/index.json`;
}

const UNREADABLE_ENTRY = "This file cannot be opened.";

/** The chooser's files from an index's JSON; undefined when it is not an index at all. */
export function parseBatchIndex(json: unknown): OpenedFile[] | undefined {
  if (typeof json !== "object" || json === null || !Array.isArray((json as { files?: unknown }).files)) return undefined;
  return ((json as { files: unknown[] }).files).map((entry): OpenedFile => {
    const { name, size, type, url, error } = (typeof entry === "object" && entry !== null ? entry : {}) as Record<string, unknown>;
    const shownName = typeof name === "string" && name !== "" ? name : "(unnamed file)";
    if (typeof error === "string") return { name: shownName, error: error === "" ? UNREADABLE_ENTRY : error };
    const sizeIsValid = typeof size === "number" && Number.isSafeInteger(size) && size >= 0;
    if (!sizeIsValid || typeof url !== "string" || !url.startsWith("/__opened/")) return { name: shownName, error: UNREADABLE_ENTRY };
    if (size === 0) return { name: shownName, error: EMPTY_FILE_MESSAGE };
    const mimeType = typeof type === "string" ? type : "";
    return { name: shownName, size, type: mimeType, kind: kindOfFile(shownName, mimeType), source: { url } };
  });
}

export type BatchState = { readonly state: "none" } | { readonly state: "loaded"; readonly files: OpenedFile[] };

/** The batch's files, or "none" when there is no such batch here (a browser, an old number). */
export async function readBatch(batch: number, signal?: AbortSignal): Promise<BatchState> {
  let response: Response;
  try {
    response = await fetch(batchIndexUrl(batch), { signal, cache: "no-store" });
  } catch (error) {
    if (signal?.aborted) throw error;
    return { state: "none" };
  }
  if (!response.ok) return { state: "none" };
  const files = parseBatchIndex(await response.json().catch(() => undefined));
  return files === undefined || files.length === 0 ? { state: "none" } : { state: "loaded", files };
}

/** Bytes gathered in memory are moved into a Blob every this many, to keep a large file out of the script heap. */
const FOLD_BYTES = 16 * 1024 * 1024;

/**
 * The file as a File a tool can take, typed by its kind so that every page recognises it. A file
 * already in the page is only re-typed; one from the window is read now, with `onProgress` told
 * the share read so far at each whole percent.
 */
export async function loadOpenedFile(file: UsableFile, onProgress: (share: number) => void, signal: AbortSignal): Promise<File> {
  const type = file.kind === undefined ? file.type : kindMimeType(file.kind);
  if ("file" in file.source) {
    const given = file.source.file;
    return given.type === type ? given : new File([given], given.name, { type, lastModified: given.lastModified });
  }
  const response = await fetch(file.source.url, { signal, cache: "no-store" });
  if (!response.ok || response.body === null) throw new Error(`${file.name} could not be read (${response.status}).`);
  const reader = response.body.getReader();
  const parts: BlobPart[] = [];
  let unfolded: Uint8Array[] = [];
  let unfoldedBytes = 0;
  let received = 0;
  let reportedPercent = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (signal.aborted) {
      void reader.cancel();
      signal.throwIfAborted();
    }
    if (done) break;
    unfolded.push(value);
    unfoldedBytes += value.byteLength;
    received += value.byteLength;
    if (unfoldedBytes >= FOLD_BYTES) {
      parts.push(new Blob(unfolded as BlobPart[]));
      unfolded = [];
      unfoldedBytes = 0;
    }
    // The window gives a file in small chunks: the page is told of each whole percent only.
    const percent = Math.floor((100 * Math.min(received, file.size)) / file.size);
    if (percent !== reportedPercent) {
      reportedPercent = percent;
      onProgress(Math.min(1, received / file.size));
    }
  }
  parts.push(new Blob(unfolded as BlobPart[]));
  return new File(parts, file.name, { type });
}
