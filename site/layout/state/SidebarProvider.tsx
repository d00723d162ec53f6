import { createContext, useCallback, useContext, useMemo, useState, type ReactNode } from "react";

interface SidebarState {
  /** Whether the tool sidebar is shown as an overlay on a narrow window. */
  readonly isOpen: boolean;
  readonly toggle: () => void;
  readonly open: () => void;
  readonly close: () => void;
}

const SidebarContext = createContext<SidebarState | undefined>(undefined);

export function SidebarProvider({ children }: { children: ReactNode }) {
  const [isOpen, setIsOpen] = useState(false);
  const toggle = useCallback(() => setIsOpen((shown) => !shown), []);
  const open = useCallback(() => setIsOpen(true), []);
  const close = useCallback(() => setIsOpen(false), []);
  const state = useMemo(() => ({ isOpen, toggle, open, close }), [isOpen, toggle, open, close]);
  return <SidebarContext.Provider value={state}>{children}</SidebarContext.Provider>;
}

export function useSidebar(): SidebarState {
  const state = useContext(SidebarContext);
  if (!state) throw new Error("useSidebar must be used within a SidebarProvider");
  return state;
}
