import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from "react";
import { loadRecentTools, saveRecentTools, withRecentTool } from "../preferences";
import { browserStorage } from "./browserStorage";

interface UserPreferences {
  /** "category-slug/tool-slug", most recent first. */
  readonly recentTools: readonly string[];
  readonly addRecentTool: (entry: string) => void;
}

// Outside the layout there is nothing to remember: an empty list and an add that does nothing.
const PreferencesContext = createContext<UserPreferences>({ recentTools: [], addRecentTool: () => undefined });

export function PreferencesProvider({ children }: { children: ReactNode }) {
  const [recentTools, setRecentTools] = useState<readonly string[]>([]);
  const [loaded, setLoaded] = useState(false);

  useEffect(() => {
    const storage = browserStorage();
    // A tool page records its visit in an effect that runs before this one: keep what it added.
    if (storage) {
      const stored = loadRecentTools(storage);
      setRecentTools((added) => added.reduceRight((list, entry) => withRecentTool(list, entry), stored));
    }
    setLoaded(true);
  }, []);

  useEffect(() => {
    const storage = browserStorage();
    if (loaded && storage) saveRecentTools(storage, recentTools);
  }, [recentTools, loaded]);

  const addRecentTool = useCallback((entry: string) => setRecentTools((list) => withRecentTool(list, entry)), []);
  const preferences = useMemo(() => ({ recentTools, addRecentTool }), [recentTools, addRecentTool]);
  return <PreferencesContext.Provider value={preferences}>{children}</PreferencesContext.Provider>;
}

export function useUserPreferences(): UserPreferences {
  return useContext(PreferencesContext);
}
