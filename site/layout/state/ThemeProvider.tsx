import { createContext, useCallback, useContext, useLayoutEffect, useMemo, useState, type ReactNode } from "react";
import { browserStorage } from "./browserStorage";
import { initialTheme, otherTheme, systemPrefersDark, themeStorageKey, type Theme } from "./theme";

interface ThemeState {
  readonly theme: Theme;
  readonly toggleTheme: () => void;
}

const ThemeContext = createContext<ThemeState>({ theme: "light", toggleTheme: () => undefined });

export function ThemeProvider({ children }: { children: ReactNode }) {
  const [theme, setTheme] = useState<Theme>("light");
  const [loaded, setLoaded] = useState(false);

  // Layout effects, so that the theme is on the document before it is painted: a page rendered afresh
  // (not hydrated) takes the document element over and drops the attribute the head script set.
  useLayoutEffect(() => {
    setTheme((fallback) => {
      try {
        const storage = browserStorage();
        return storage ? initialTheme(storage.getItem(themeStorageKey), systemPrefersDark()) : fallback;
      } catch {
        // Storage that cannot be read leaves the default theme.
        return fallback;
      }
    });
    setLoaded(true);
  }, []);

  useLayoutEffect(() => {
    if (!loaded) return;
    document.documentElement.setAttribute("data-theme", theme);
    try {
      browserStorage()?.setItem(themeStorageKey, theme);
    } catch (error) {
      console.error("Failed to save the theme", error);
    }
  }, [theme, loaded]);

  const toggleTheme = useCallback(() => setTheme(otherTheme), []);
  const state = useMemo(() => ({ theme, toggleTheme }), [theme, toggleTheme]);
  return <ThemeContext.Provider value={state}>{children}</ThemeContext.Provider>;
}

export function useTheme(): ThemeState {
  return useContext(ThemeContext);
}
