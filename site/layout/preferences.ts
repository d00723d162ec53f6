/** The part of the web view's local storage that the recent-tools list uses; tests pass a fake. */
export type PreferenceStorage = Pick<Storage, "getItem" | "setItem">;

export const recentToolsKey = "pocketbench-recent";

export const maxRecentTools = 10;

/**
 * Reads the recently used tools ("category-slug/tool-slug", most recent first).
 * Anything unreadable or unusable gives an empty list, so the next visited tool starts a new one.
 */
export function loadRecentTools(storage: PreferenceStorage): readonly string[] {
  let stored: unknown;
  try {
    const text = storage.getItem(recentToolsKey);
    if (text === null) return [];
    stored = JSON.parse(text);
  } catch (error) {
    console.error("Failed to load user preferences", error);
    return [];
  }
  if (!isListOfTexts(stored)) return [];
  // A value written by anything but withRecentTool may repeat entries or be too long.
  return [...new Set(stored)].slice(0, maxRecentTools);
}

/** Writes the list; a full or disabled storage loses the list but leaves the page working. */
export function saveRecentTools(storage: PreferenceStorage, recentTools: readonly string[]): void {
  try {
    storage.setItem(recentToolsKey, JSON.stringify(recentTools));
  } catch (error) {
    console.error("Failed to save user preferences", error);
  }
}

/**
 * The list with entry as the most recent tool. When entry is already first the very same list
 * is returned, so a caller that saves on every new list does not rewrite storage.
 */
export function withRecentTool(recentTools: readonly string[], entry: string): readonly string[] {
  if (recentTools[0] === entry) return recentTools;
  return [entry, ...recentTools.filter((recent) => recent !== entry)].slice(0, maxRecentTools);
}

function isListOfTexts(value: unknown): value is string[] {
  return Array.isArray(value) && value.every((item) => typeof item === "string");
}
