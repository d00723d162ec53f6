/** The name of a DOMException or Error ("NotAllowedError"), or "" for anything else. */
export function errorName(error: unknown): string {
  return typeof error === "object" && error !== null && "name" in error && typeof error.name === "string"
    ? error.name
    : "";
}

/** The error's own message, or `fallback` when it has none. */
export function errorText(error: unknown, fallback: string): string {
  const message =
    typeof error === "object" && error !== null && "message" in error && typeof error.message === "string"
      ? error.message
      : typeof error === "string"
        ? error
        : "";
  return message.trim() === "" ? fallback : message;
}

/** Capture errors that mean the device or capture kind is missing, not that the user said no. */
export function isMissingCapture(error: unknown): boolean {
  return ["NotFoundError", "OverconstrainedError", "NotSupportedError", "NotReadableError"].includes(errorName(error));
}

/** "recording-{ms}.{extension}". */
export function recordingFileName(extension: string, milliseconds: number): string {
  return `recording-${milliseconds}.${extension}`;
}
