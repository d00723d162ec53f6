import { elapsedTimeText } from "./elapsedTime";

interface RecordingIndicatorProps {
  readonly seconds: number;
  /** A line under the time, such as "Recording in progress...". */
  readonly caption?: string;
}

/** The pulsing red dot with the elapsed time, shown while a recording runs. */
export function RecordingIndicator({ seconds, caption }: RecordingIndicatorProps) {
  return (
    <div className="capture-indicator" role="status">
      <div className="capture-indicator-line">
        <span className="capture-dot" aria-hidden="true" />
        <span className="capture-time">{elapsedTimeText(seconds)}</span>
      </div>
      {caption !== undefined && <p className="capture-caption">{caption}</p>}
    </div>
  );
}
