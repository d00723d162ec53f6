import { useEffect, type RefObject } from "react";

/** While active, calls onOutsidePress for every mouse press outside the element. */
export function useOutsidePress(elementRef: RefObject<HTMLElement | null>, active: boolean, onOutsidePress: () => void): void {
  useEffect(() => {
    if (!active) return;
    const onMouseDown = (event: MouseEvent) => {
      const element = elementRef.current;
      if (element && event.target instanceof Node && !element.contains(event.target)) onOutsidePress();
    };
    document.addEventListener("mousedown", onMouseDown);
    return () => document.removeEventListener("mousedown", onMouseDown);
  }, [elementRef, active, onOutsidePress]);
}
