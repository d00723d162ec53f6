import { formatFixed } from "../../kits/numbers";

/** The picked file's name without its last extension; `fallback` when that leaves nothing. */
export function outputBaseName(fileName: string, fallback: "video" | "audio"): string {
  const dot = fileName.lastIndexOf(".");
  const base = dot < 0 ? fileName : fileName.slice(0, dot);
  return base === "" ? fallback : base;
}

const MEBIBYTE = 1024 * 1024;

/** "{n} KB" below 1 MiB, else "{n} MB", with one decimal. */
export function fileSizeText(bytes: number): string {
  return bytes < MEBIBYTE ? `${formatFixed(bytes / 1024, 1)} KB` : `${formatFixed(bytes / MEBIBYTE, 1)} MB`;
}

/** What a failed run shows: the error's own message when it has one, else the page's own text. */
export function failureText(failure: unknown, fallback: string): string {
  return failure instanceof Error && failure.message.trim() !== "" ? failure.message : fallback;
}
