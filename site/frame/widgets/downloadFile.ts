/** How long an object URL made for a download lives: the web view may still be reading it after the click. */
export const downloadUrlLifetime = 40_000;

/**
 * Offers data to the user as a file through a temporary link. A Blob gets an object URL that is
 * released once the download has had time to start; a data URL or object URL given as text is
 * used as it is and stays the caller's to release.
 */
export function downloadFile(data: Blob | string, fileName: string): void {
  const madeUrl = typeof data === "string" ? undefined : URL.createObjectURL(data);
  const link = document.createElement("a");
  link.href = madeUrl ?? String(data);
  link.download = fileName;
  link.rel = "noopener";
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  if (madeUrl !== undefined) setTimeout(() => URL.revokeObjectURL(madeUrl), downloadUrlLifetime);
}
