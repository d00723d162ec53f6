import { useReducer, useState } from "react";
import { classNames } from "../../../frame/classNames";
import { ErrorLine, NumberField, PrimaryButton, SecondaryButton, ToolSection } from "../../../frame/widgets";
import "../datetime.css";
import { useRepeatingTimer } from "../useRepeatingTimer";
import {
  DEFAULT_TIMER_FIELDS,
  INITIAL_TIMER,
  LONGEST_TIMER_MS,
  TIMER_TICK_MS,
  TIMER_TOO_LONG_MESSAGE,
  canStart,
  timerProgress,
  timerReducer,
  timerText,
  timerTotal,
  type TimerFields,
} from "./timer";

export default function Timer() {
  const [fields, setFields] = useState<TimerFields>(DEFAULT_TIMER_FIELDS);
  const [state, dispatch] = useReducer(timerReducer, INITIAL_TIMER);
  useRepeatingTimer(state.running, TIMER_TICK_MS, () => dispatch({ type: "tick" }));

  const total = timerTotal(fields);
  const setField = (name: keyof TimerFields) => (text: string) => setFields((current) => ({ ...current, [name]: text }));
  const progress = timerProgress(total, state.remaining);
  const buttons = (
    <div className="clock-buttons">
      {state.running ? (
        <SecondaryButton small={false} onClick={() => dispatch({ type: "pause" })}>
          Pause
        </SecondaryButton>
      ) : (
        <PrimaryButton block={false} disabled={!canStart(state, total)} onClick={() => dispatch({ type: "start", total })}>
          {state.remaining > 0 ? "Resume" : "Start"}
        </PrimaryButton>
      )}
      <SecondaryButton small={false} onClick={() => dispatch({ type: "reset" })}>
        Reset
      </SecondaryButton>
    </div>
  );

  if (state.remaining === 0 && !state.finished) {
    return (
      <div className="tool-stack">
        <ToolSection label="Set Timer">
          <div className="form-row clock-fields">
            <NumberField label="Hours" value={fields.hours} onValueChange={setField("hours")} min={0} max={99} step={1} />
            <NumberField label="Minutes" value={fields.minutes} onValueChange={setField("minutes")} min={0} max={59} step={1} />
            <NumberField label="Seconds" value={fields.seconds} onValueChange={setField("seconds")} min={0} max={59} step={1} />
          </div>
          {total > LONGEST_TIMER_MS && <ErrorLine>{TIMER_TOO_LONG_MESSAGE}</ErrorLine>}
          {buttons}
        </ToolSection>
      </div>
    );
  }

  return (
    <div className="tool-stack">
      <ToolSection>
        <div className={classNames("clock-display", state.finished ? "clock-finished" : "clock-running")} role="timer">
          {timerText(state.remaining)}
        </div>
        <div
          className="clock-progress"
          role="progressbar"
          aria-label="Time gone by"
          aria-valuemin={0}
          aria-valuemax={100}
          aria-valuenow={Math.round(progress)}
        >
          <div className="clock-progress-fill" style={{ width: `${progress}%` }} />
        </div>
        {state.finished && <p className="clock-times-up">⏰ Time&apos;s up!</p>}
        {buttons}
      </ToolSection>
    </div>
  );
}
