import { Fragment, useEffect, useRef, useState, type ReactNode } from "react";

interface ProgressiveListProps<Item> {
  readonly items: readonly Item[];
  /** One entry of the list: an `li` inside "ol" and "ul". */
  readonly renderItem: (item: Item, index: number) => ReactNode;
  readonly as?: "ol" | "ul" | "div";
  readonly className?: string;
  /** How many entries are drawn at first, and how many more each time the end comes near. */
  readonly batchSize?: number;
}

interface Revealed<Item> {
  readonly items: readonly Item[];
  readonly count: number;
}

/**
 * A list that may be very long (every sentence or word of a large text): it draws its entries in
 * batches, the next one when the end of the list scrolls near, so that showing it never stalls
 * the page. Every entry is reached by scrolling.
 */
export function ProgressiveList<Item>({
  items,
  renderItem,
  as: List = "ul",
  className,
  batchSize = 500,
}: ProgressiveListProps<Item>) {
  const [revealed, setRevealed] = useState<Revealed<Item>>({ items, count: batchSize });
  // A new list starts again from its first batch.
  if (revealed.items !== items) setRevealed({ items, count: batchSize });
  const count = revealed.items === items ? revealed.count : batchSize;
  const complete = count >= items.length;
  const list = useRef<HTMLElement>(null);
  const end = useRef<HTMLElement>(null);

  useEffect(() => {
    const element = end.current;
    if (complete || !element || !list.current) return;
    const revealMore = () =>
      setRevealed((current) => (current.items === items ? { items, count: current.count + batchSize } : current));
    if (typeof IntersectionObserver === "undefined") {
      setRevealed({ items, count: items.length });
      return;
    }
    // The end is watched within the list's own scrolling box when it has one, else within the
    // window; afresh after every batch, so an end still in view after one batch asks for the next.
    const ownScrolling = /auto|scroll/.test(getComputedStyle(list.current).overflowY);
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries.some((entry) => entry.isIntersecting)) revealMore();
      },
      { root: ownScrolling ? list.current : null, rootMargin: "800px 0px" },
    );
    observer.observe(element);
    return () => observer.disconnect();
  }, [items, count, complete, batchSize]);

  const End = List === "div" ? "div" : "li";
  return (
    <List className={className} ref={(element: HTMLElement | null) => void (list.current = element)}>
      {items.slice(0, count).map((item, index) => (
        <Fragment key={index}>{renderItem(item, index)}</Fragment>
      ))}
      {!complete && (
        <End
          ref={(element: HTMLElement | null) => void (end.current = element)}
          className="progressive-list-end"
          aria-hidden="true"
        />
      )}
    </List>
  );
}
