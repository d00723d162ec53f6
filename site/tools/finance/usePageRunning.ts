import { useSyncExternalStore } from "react";

const noChanges = () => () => {};

/**
 * False while the page is pre-rendered and while it hydrates, true from then on (and at once after a
 * navigation inside the site). Figures grouped in the user's locale wait for it: the pre-rendered page
 * was written in the build machine's locale, and hydrating other texts over it would not match.
 */
export function usePageRunning(): boolean {
  return useSyncExternalStore(
    noChanges,
    () => true,
    () => false,
  );
}
