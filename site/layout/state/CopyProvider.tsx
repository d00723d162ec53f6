import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from "react";

export const copiedMessage = "Text Copied!";
export const toastDuration = 2500;

export interface Toast {
  readonly message: string;
  /** Changes with every copy, so a repeated message is shown afresh. */
  readonly id: number;
}

interface CopyState {
  readonly toast: Toast | undefined;
  /** Puts text on the clipboard and shows the toast; resolves to whether the copy worked. */
  readonly copyText: (text: string) => Promise<boolean>;
}

const CopyContext = createContext<CopyState | undefined>(undefined);

export function CopyProvider({ children }: { children: ReactNode }) {
  const [toast, setToast] = useState<Toast>();
  const hideTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const nextId = useRef(0);

  useEffect(() => () => clearTimeout(hideTimer.current), []);

  const copyText = useCallback(async (text: string) => {
    try {
      await navigator.clipboard.writeText(text);
    } catch (error) {
      console.error("Failed to copy text", error);
      return false;
    }
    nextId.current += 1;
    setToast({ message: copiedMessage, id: nextId.current });
    clearTimeout(hideTimer.current);
    hideTimer.current = setTimeout(() => setToast(undefined), toastDuration);
    return true;
  }, []);

  const state = useMemo(() => ({ toast, copyText }), [toast, copyText]);
  return <CopyContext.Provider value={state}>{children}</CopyContext.Provider>;
}

function useCopyState(): CopyState {
  const state = useContext(CopyContext);
  if (!state) throw new Error("useCopy must be used within a CopyProvider");
  return state;
}

/** The site's one copy operation. */
export function useCopy(): (text: string) => Promise<boolean> {
  return useCopyState().copyText;
}

export function useToast(): Toast | undefined {
  return useCopyState().toast;
}
