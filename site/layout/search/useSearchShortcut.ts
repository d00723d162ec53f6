import { useEffect } from "react";
import { isSearchShortcut, isTextEntry } from "./searchBoxState";

/**
 * Calls onShortcut, instead of the browser's own handling, for Ctrl+K / Cmd+K anywhere on the
 * page and for "/" pressed outside text entry. onShortcut returns false to leave the key alone.
 */
export function useSearchShortcut(onShortcut: () => boolean): void {
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.defaultPrevented || event.isComposing) return;
      const target = event.target instanceof HTMLElement ? event.target : null;
      const inTextEntry =
        target !== null &&
        isTextEntry({
          tagName: target.tagName,
          type: target instanceof HTMLInputElement ? target.type : undefined,
          isContentEditable: target.isContentEditable,
        });
      const shortcut = isSearchShortcut({
        key: event.key,
        ctrlKey: event.ctrlKey,
        metaKey: event.metaKey,
        altKey: event.altKey,
        inTextEntry,
      });
      if (shortcut && onShortcut()) event.preventDefault();
    };
    document.addEventListener("keydown", onKeyDown);
    return () => document.removeEventListener("keydown", onKeyDown);
  }, [onShortcut]);
}
