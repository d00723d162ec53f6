import { NO_SCREEN_CAPTURE } from "../capture/capabilities";
import { errorName, errorText, isMissingCapture } from "../capture/failures";

export type StartPhase = "capture" | "recorder";

/** The page's line for a start that failed while asking for the screen or while starting the recorder. */
export function screenStartFailure(phase: StartPhase, error: unknown): string {
  if (phase === "recorder")
    return `❌ The recording could not start: ${errorText(error, "the recorder refused the stream.")}`;
  if (errorName(error) === "NotAllowedError") return "❌ Screen capture was refused or cancelled.";
  if (isMissingCapture(error)) return `❌ ${NO_SCREEN_CAPTURE}`;
  return `❌ Screen capture failed: ${errorText(error, "the window gave no reason.")}`;
}
