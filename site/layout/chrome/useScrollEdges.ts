import { useEffect, useState, type RefObject } from "react";
import { scrollEdges, type ScrollEdges } from "./scrollEdges";

const atRest: ScrollEdges = { canScrollBack: false, canScrollForward: false };

/** Which ends of a horizontal scroller hide content; follows scrolling and resizing. */
export function useScrollEdges(scrollerRef: RefObject<HTMLElement | null>): ScrollEdges {
  const [edges, setEdges] = useState(atRest);

  useEffect(() => {
    const scroller = scrollerRef.current;
    if (!scroller) return;
    const update = () => {
      const next = scrollEdges(scroller.scrollLeft, scroller.clientWidth, scroller.scrollWidth);
      setEdges((current) =>
        current.canScrollBack === next.canScrollBack && current.canScrollForward === next.canScrollForward ? current : next,
      );
    };
    update();
    scroller.addEventListener("scroll", update, { passive: true });
    // The content's own width changes too, for example once the fonts arrive.
    const observer = new ResizeObserver(update);
    observer.observe(scroller);
    if (scroller.firstElementChild) observer.observe(scroller.firstElementChild);
    return () => {
      scroller.removeEventListener("scroll", update);
      observer.disconnect();
    };
  }, [scrollerRef]);

  return edges;
}
