import { memo, useLayoutEffect, useRef, useState } from "react";
import { lapRow, visibleRows } from "./stopwatch";

/** Each row's height in pixels, as the style sheet draws it (`.clock-lap`). */
export const LAP_ROW_HEIGHT = 40;
/** The list box's greatest height in pixels (`.clock-laps`); it scrolls beyond. */
const LAP_LIST_HEIGHT = 300;
const OVERSCAN_ROWS = 4;

/**
 * The recorded laps in a scrolling box. Only the rows in view are drawn, so thousands of laps cost no
 * more than a few; a new lap scrolls into view.
 */
export const LapList = memo(function LapList({ laps }: { readonly laps: readonly number[] }) {
  const box = useRef<HTMLDivElement>(null);
  const [scrollTop, setScrollTop] = useState(0);

  useLayoutEffect(() => {
    const element = box.current;
    if (!element) return;
    element.scrollTop = element.scrollHeight;
    setScrollTop(element.scrollTop);
  }, [laps.length]);

  const { first, end } = visibleRows(laps.length, {
    scrollTop,
    rowHeight: LAP_ROW_HEIGHT,
    viewportHeight: LAP_LIST_HEIGHT,
    overscan: OVERSCAN_ROWS,
  });
  const rows = [];
  for (let index = first; index < end; index++) {
    const row = lapRow(laps, index);
    rows.push(
      <li
        key={index}
        className="clock-lap"
        style={{ top: index * LAP_ROW_HEIGHT }}
        aria-setsize={laps.length}
        aria-posinset={row.number}
      >
        <span className="clock-lap-number">Lap {row.number}</span>
        <span className="clock-lap-time">{row.time}</span>
        {row.split !== undefined && <span className="clock-lap-split">{row.split}</span>}
      </li>,
    );
  }

  return (
    <div className="clock-laps" ref={box} onScroll={(event) => setScrollTop(event.currentTarget.scrollTop)}>
      <ol className="clock-lap-rows" style={{ height: laps.length * LAP_ROW_HEIGHT }}>
        {rows}
      </ol>
    </div>
  );
});
