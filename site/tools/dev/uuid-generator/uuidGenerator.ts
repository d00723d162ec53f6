import { leadingIntegerInRange } from "../../kits/numbers";

export const MAX_UUIDS = 500;
export const UUIDS_FILE_NAME = "uuids.txt";

/** The quantity field read as a decimal integer: unreadable text and 0 give 1, the rest is kept to 1–500. */
export function uuidQuantity(text: string): number {
  return leadingIntegerInRange(text, { fallback: 1, min: 1, max: MAX_UUIDS });
}

/** `count` new random (version 4) UUIDs from the web view's secure generator. */
export function generateUuids(count: number, randomUuid: () => string = () => crypto.randomUUID()): string[] {
  return Array.from({ length: count }, randomUuid);
}
