/**
 * The entries of a list typed one per line: split at line feeds, each line trimmed, empty lines dropped.
 * Repeated lines stay separate entries.
 */
export function readListEntries(text: string): string[] {
  return text
    .split("\n")
    .map((line) => line.trim())
    .filter((line) => line !== "");
}
