import { engines, type EngineName } from "./engineManifest";

export class EngineFileError extends Error {}

/** Where an engine's files live, as an absolute folder URL ending in "/" (workers made from blobs cannot resolve relative ones). */
export function engineLocation(name: EngineName, configured = configuredLocation(name)): string {
  if (configured === "") return new URL(`/${engines[name].folder}/`, location.href).href;
  return configured.endsWith("/") ? configured : `${configured}/`;
}

/** True when the engine's files come from the site's own store. Compared by prefix: a custom scheme's origin is "null". */
export function servedBySite(name: EngineName, configured = configuredLocation(name)): boolean {
  return engineLocation(name, configured).startsWith(new URL("/", location.href).href);
}

/**
 * The URL to hand an engine for one of its files. The site's own copy is used as it is; a file from
 * another location is fetched, checked against its pinned digest and handed over as a blob URL, so
 * the bytes that were checked are the bytes that run.
 */
export async function engineFileUrl(name: EngineName, file: string, configured = configuredLocation(name)): Promise<string> {
  const url = new URL(file, engineLocation(name, configured)).href;
  if (servedBySite(name, configured)) return url;
  const bytes = await fetchChecked(name, file, url);
  return URL.createObjectURL(new Blob([bytes], { type: blobType(file) }));
}

/** An engine file's bytes, checked against its digest when it comes from another location. */
export async function engineFileBytes(name: EngineName, file: string, configured = configuredLocation(name)): Promise<ArrayBuffer> {
  const url = new URL(file, engineLocation(name, configured)).href;
  if (servedBySite(name, configured)) return (await fetchOk(url)).arrayBuffer();
  return fetchChecked(name, file, url);
}

export async function sha256Hex(bytes: BufferSource): Promise<string> {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

function configuredLocation(name: EngineName): string {
  const value: unknown = (import.meta.env as Record<string, unknown>)[engines[name].locationSetting];
  return typeof value === "string" ? value.trim() : "";
}

async function fetchChecked(name: EngineName, file: string, url: string): Promise<ArrayBuffer> {
  const expected = (engines[name].files as Record<string, { sha256: string } | undefined>)[file]?.sha256;
  if (expected === undefined) throw new EngineFileError(`No digest is pinned for ${file}.`);
  const bytes = await (await fetchOk(url)).arrayBuffer();
  if ((await sha256Hex(bytes)) !== expected) {
    throw new EngineFileError(`${file} from ${url} does not match its pinned digest; it was not used.`);
  }
  return bytes;
}

async function fetchOk(url: string): Promise<Response> {
  const response = await fetch(url);
  if (!response.ok) throw new EngineFileError(`${url} could not be loaded (status ${response.status}).`);
  return response;
}

function blobType(file: string): string {
  if (/\.m?js$/.test(file)) return "text/javascript";
  if (file.endsWith(".wasm")) return "application/wasm";
  return "application/octet-stream";
}
