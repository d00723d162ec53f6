import { memo, type CSSProperties } from "react";
import { ProgressiveList } from "../../../frame/widgets";
import { diffRowLine, type DiffRow } from "./textDiff";

/** The rows of a comparison: numbers A and B, then the prefixed line; a long comparison is drawn as it scrolls into view. */
export function DiffRows({ rows }: { readonly rows: readonly DiffRow[] }) {
  // Line numbers never exceed the row count, so its digits size both number columns.
  const numberWidth = { "--diff-number-width": `${String(rows.length).length + 1}ch` } as CSSProperties;
  return (
    <div className="diff-rows" style={numberWidth}>
      <ProgressiveList items={rows} as="div" renderItem={(row) => <DiffRowView row={row} />} />
    </div>
  );
}

/** One row; drawn once, so that drawing the next batch leaves the earlier rows alone. */
const DiffRowView = memo(function DiffRowView({ row }: { readonly row: DiffRow }) {
  return (
    <div className={`diff-row diff-row-${row.kind}`}>
      <span className="diff-line-number">{row.kind === "added" ? "" : row.numberA}</span>
      <span className="diff-line-number">{row.kind === "removed" ? "" : row.numberB}</span>
      <span className="diff-line-text">{diffRowLine(row)}</span>
    </div>
  );
});
