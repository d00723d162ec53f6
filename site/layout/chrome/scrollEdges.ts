export interface ScrollEdges {
  /** More content lies before the visible part. */
  readonly canScrollBack: boolean;
  /** More content lies after the visible part. */
  readonly canScrollForward: boolean;
}

// Zoomed pages report fractional positions: a pixel of slack keeps the ends from flickering.
const slack = 1;

export function scrollEdges(scrollStart: number, visibleSize: number, contentSize: number): ScrollEdges {
  return {
    canScrollBack: scrollStart > slack,
    canScrollForward: scrollStart + visibleSize < contentSize - slack,
  };
}

/** The scroll position that shows an item in the middle of the visible part. */
export function centeredScrollStart(itemStart: number, itemSize: number, visibleSize: number): number {
  return Math.max(0, itemStart - (visibleSize - itemSize) / 2);
}
