import type { PreferenceStorage } from "../preferences";

/** The web view's local storage, or undefined where the page may not use it. */
export function browserStorage(): PreferenceStorage | undefined {
  try {
    return window.localStorage;
  } catch {
    return undefined;
  }
}
