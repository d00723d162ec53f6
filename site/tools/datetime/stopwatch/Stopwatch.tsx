import { useReducer } from "react";
import { classNames } from "../../../frame/classNames";
import { PrimaryButton, SecondaryButton, ToolSection } from "../../../frame/widgets";
import "../datetime.css";
import { LapList } from "./LapList";
import { INITIAL_STOPWATCH, stopwatchReducer, stopwatchText } from "./stopwatch";
import { useRepeatingTimer } from "../useRepeatingTimer";

const TICK_MS = 10;

export default function Stopwatch() {
  const [state, dispatch] = useReducer(stopwatchReducer, INITIAL_STOPWATCH);
  // The monotonic clock: the display follows real time and never steps back when the system clock is set.
  useRepeatingTimer(state.running, TICK_MS, () => dispatch({ type: "tick", now: performance.now() }));

  return (
    <div className="tool-stack">
      <ToolSection>
        <div className={classNames("clock-display", state.running && "clock-running")} role="timer">
          {stopwatchText(state.elapsed)}
        </div>
        <div className="clock-buttons">
          {state.running ? (
            <>
              <SecondaryButton small={false} onClick={() => dispatch({ type: "stop" })}>
                Stop
              </SecondaryButton>
              <SecondaryButton small={false} onClick={() => dispatch({ type: "lap" })}>
                Lap
              </SecondaryButton>
            </>
          ) : (
            <PrimaryButton block={false} onClick={() => dispatch({ type: "start", now: performance.now() })}>
              {state.elapsed > 0 ? "Resume" : "Start"}
            </PrimaryButton>
          )}
          <SecondaryButton small={false} onClick={() => dispatch({ type: "reset" })}>
            Reset
          </SecondaryButton>
        </div>
      </ToolSection>
      {state.laps.length > 0 && (
        <ToolSection label={`Laps (${state.laps.length})`}>
          <LapList laps={state.laps} />
        </ToolSection>
      )}
    </div>
  );
}
