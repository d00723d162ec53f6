export type Theme = "light" | "dark";

export const themeStorageKey = "pocketbench-theme";

const prefersDarkQuery = "(prefers-color-scheme: dark)";

/**
 * Runs in the page head before anything is drawn, so the first frame already has the theme:
 * the stored text as it is, else the system's preference. Failures leave the style sheet's default.
 */
export const themeHeadScript =
  `try{var t=localStorage.getItem(${JSON.stringify(themeStorageKey)});` +
  `if(!t)t=matchMedia(${JSON.stringify(prefersDarkQuery)}).matches?"dark":"light";` +
  `document.documentElement.setAttribute("data-theme",t)}catch(e){}`;

/** The theme once the page's scripts run: a stored "light" or "dark", else the system's preference. */
export function initialTheme(storedTheme: string | null, systemPrefersDark: boolean): Theme {
  if (storedTheme === "light" || storedTheme === "dark") return storedTheme;
  return systemPrefersDark ? "dark" : "light";
}

export function otherTheme(theme: Theme): Theme {
  return theme === "dark" ? "light" : "dark";
}

export function systemPrefersDark(): boolean {
  return typeof window.matchMedia === "function" && window.matchMedia(prefersDarkQuery).matches;
}
