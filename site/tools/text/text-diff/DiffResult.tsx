import { ErrorLine, ResultGrid, ResultItem, ToolSection } from "../../../frame/widgets";
import { DiffRows } from "./DiffRows";
import { diffCounters, type TextComparison } from "./textDiff";

const COUNTER_CLASSES: Readonly<Record<string, string>> = { Added: "diff-count-added", Removed: "diff-count-removed" };

/** A comparison, or why none could be made: the texts were too large, or the comparison failed. */
export type DiffOutcome = TextComparison | { readonly status: "failed"; readonly message: string };

/** The "Diff Result" section: the counters and the rows, or why the texts could not be compared. */
export function DiffResult({ outcome }: { readonly outcome: DiffOutcome }) {
  return (
    <ToolSection label="Diff Result">
      {outcome.status !== "compared" ? (
        <ErrorLine>{outcome.message}</ErrorLine>
      ) : (
        <>
          <ResultGrid className="diff-counters">
            {diffCounters(outcome.rows).map((counter) => (
              <ResultItem key={counter.label} label={counter.label} className={COUNTER_CLASSES[counter.label]}>
                {counter.value}
              </ResultItem>
            ))}
          </ResultGrid>
          <DiffRows rows={outcome.rows} />
        </>
      )}
    </ToolSection>
  );
}
