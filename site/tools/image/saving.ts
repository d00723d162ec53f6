import { downloadFile } from "../../frame/widgets";

/** The word that starts the image panel's download names ("pocketbench_image_<stamp>.png"). */
export const SITE_DOMAIN_NAME = "pocketbench";

/** Saves a Blob through a temporary link to an object URL, released once the download has started. */
export function saveBlob(blob: Blob, fileName: string): void {
  downloadFile(blob, fileName);
}

/** Saves a data URL through a temporary link. */
export function saveDataUrl(dataUrl: string, fileName: string): void {
  downloadFile(dataUrl, fileName);
}

/** Saves through FileSaver's `saveAs`, loaded on first use. */
export async function saveWithFileSaver(blob: Blob, fileName: string): Promise<void> {
  const fileSaver = await import("file-saver");
  const saveAs = fileSaver.saveAs ?? (fileSaver as unknown as { default: typeof fileSaver }).default.saveAs;
  saveAs(blob, fileName);
}

const twoDigits = (value: number) => String(value).padStart(2, "0");

/** The local date and time as "YYYY-MM-DD_HH-MM-SS" (24-hour clock). */
export function localDateTimeStamp(date = new Date()): string {
  const day = [String(date.getFullYear()).padStart(4, "0"), twoDigits(date.getMonth() + 1), twoDigits(date.getDate())];
  const time = [date.getHours(), date.getMinutes(), date.getSeconds()].map(twoDigits);
  return `${day.join("-")}_${time.join("-")}`;
}

/** The current time as whole milliseconds since the Unix epoch. */
export function epochMilliseconds(): number {
  return Date.now();
}
