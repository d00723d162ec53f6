import { useEffect, useState } from "react";
import { ResultLine, ToolSection } from "../../../frame/widgets";
import { useRepeatingTimer } from "../useRepeatingTimer";
import { unixSeconds } from "./currentTimestamp";
import "../datetime.css";

/**
 * The current Unix timestamp in whole seconds, read once on mount and then once a second from one
 * repeating timer that stops when the page closes. Undefined before the page runs, so pre-rendered
 * pages and their hydration show no number.
 */
function useCurrentUnixSeconds(): number | undefined {
  const [seconds, setSeconds] = useState<number>();
  const read = () => setSeconds(unixSeconds(Date.now()));
  useEffect(read, []);
  useRepeatingTimer(true, 1000, read);
  return seconds;
}

interface CurrentTimestampPanelProps {
  /** Makes the number a button that hands its text over when clicked. */
  readonly onPick?: (secondsText: string) => void;
}

/** The "Current Timestamp" panel with its live line. */
export function CurrentTimestampPanel({ onPick }: CurrentTimestampPanelProps) {
  const seconds = useCurrentUnixSeconds();
  const text = seconds === undefined ? "" : String(seconds);
  return (
    <ToolSection label="Current Timestamp">
      <ResultLine className="timezone-current-line">
        <span>Current Unix timestamp:</span>
        {onPick === undefined ? (
          <span className="timezone-current-number">{text}</span>
        ) : (
          <button
            type="button"
            className="timezone-current-number timezone-current-pick"
            title="Use this timestamp"
            disabled={seconds === undefined}
            onClick={() => onPick(text)}
          >
            {text}
          </button>
        )}
      </ResultLine>
    </ToolSection>
  );
}
