import { useEffect, useRef, type RefObject } from "react";

interface DrawerElements {
  /** Takes the focus when the drawer opens. */
  readonly firstFocus: RefObject<HTMLElement | null>;
  /** Gets the focus back when the drawer closes while holding it. */
  readonly opener: RefObject<HTMLElement | null>;
  readonly drawer: RefObject<HTMLElement | null>;
}

/** While the drawer is open: the page behind cannot scroll, Escape closes it, and focus moves in and back out. */
export function useDrawerBehaviour(open: boolean, onClose: () => void, { firstFocus, opener, drawer }: DrawerElements): void {
  const wasOpen = useRef(false);

  useEffect(() => {
    if (open) {
      firstFocus.current?.focus();
    } else if (wasOpen.current) {
      const focusInside = drawer.current?.contains(document.activeElement) ?? false;
      if (focusInside || document.activeElement === document.body) opener.current?.focus();
    }
    wasOpen.current = open;
  }, [open, firstFocus, opener, drawer]);

  useEffect(() => {
    if (!open) return;
    document.body.classList.add("scroll-locked");
    const closeOnEscape = (event: KeyboardEvent) => {
      if (event.key === "Escape") onClose();
    };
    document.addEventListener("keydown", closeOnEscape);
    return () => {
      document.body.classList.remove("scroll-locked");
      document.removeEventListener("keydown", closeOnEscape);
    };
  }, [open, onClose]);
}
