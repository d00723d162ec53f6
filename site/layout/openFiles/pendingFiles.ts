import { withoutTrailingSlash } from "../../catalogue/paths";
import { essenceOf, extensionOf } from "./fileKinds";

/*
 * Files handed to a tool page before it shows: the chooser hands them over and navigates, and the
 * page's drop zone takes them as soon as it is there, as if they had been dropped on it. A page
 * with two drop zones gives each the files it takes in turn; what no zone took is let go once the
 * page has shown, so that a zone shown later (after "Change Image") does not pick up old files.
 */

interface Pending {
  readonly route: string;
  files: File[];
}

let pending: Pending | undefined;
let letGo: ReturnType<typeof setTimeout> | undefined;
const listeners = new Set<() => void>();

export function handOverFiles(route: string, files: readonly File[]): void {
  cancelLetGo();
  pending = files.length > 0 ? { route: withoutTrailingSlash(route), files: [...files] } : undefined;
  for (const listener of [...listeners]) listener();
}

/**
 * The files handed over for the page at `pathname` that `choose` picks from those waiting (it is
 * given them in order and returns the ones it takes); the rest wait for another zone of the page
 * until the current task ends.
 */
export function takePendingFiles(pathname: string, choose: (files: readonly File[]) => File[]): File[] {
  if (pending === undefined || pending.route !== withoutTrailingSlash(pathname)) return [];
  const taken = choose(pending.files);
  if (taken.length === 0) return [];
  pending.files = pending.files.filter((file) => !taken.includes(file));
  if (pending.files.length === 0) {
    clearPendingFiles();
  } else if (letGo === undefined) {
    letGo = setTimeout(clearPendingFiles, 0);
  }
  return taken;
}

/** Whether files wait for the page at `pathname`. */
export function hasPendingFiles(pathname: string): boolean {
  return pending !== undefined && pending.route === withoutTrailingSlash(pathname);
}

export function clearPendingFiles(): void {
  cancelLetGo();
  pending = undefined;
}

function cancelLetGo(): void {
  if (letGo !== undefined) clearTimeout(letGo);
  letGo = undefined;
}

/** Calls `listener` whenever files are handed over, for a zone already shown on the page they are for. */
export function onFilesHandedOver(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/**
 * Whether a file matches an accept list as a file chooser filters: ".pdf" by extension,
 * "image/*" by the type's family, "application/pdf" by the exact type. No list takes everything.
 */
export function matchesAccept(file: { readonly name: string; readonly type: string }, accept: string | undefined): boolean {
  const entries = (accept ?? "")
    .split(",")
    .map((entry) => entry.trim().toLowerCase())
    .filter((entry) => entry !== "");
  if (entries.length === 0) return true;
  const type = essenceOf(file.type);
  const extension = extensionOf(file.name);
  return entries.some((entry) => {
    if (entry.startsWith(".")) return extension !== "" && entry === `.${extension}`;
    if (entry.endsWith("/*")) return type.startsWith(entry.slice(0, -1));
    return entry === type;
  });
}
