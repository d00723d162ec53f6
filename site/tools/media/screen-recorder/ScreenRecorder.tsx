import { useEffect, useState } from "react";
import { CheckOption, ErrorLine, PrimaryButton, SecondaryButton, ToolSection } from "../../../frame/widgets";
import { epochMilliseconds, saveBlob } from "../../image/saving";
import { CapabilityNotice } from "../capture/CapabilityNotice";
import { captureEnvironment, SCREEN_MIME_TYPE, screenRecordingGap } from "../capture/capabilities";
import { recordingFileName } from "../capture/failures";
import { stopStream } from "../capture/mediaStreams";
import { RecordingIndicator } from "../capture/RecordingIndicator";
import { useCaptureRecording } from "../capture/useCaptureRecording";
import "../media.css";
import { screenStartFailure, type StartPhase } from "./screenRecorder";

export default function ScreenRecorder() {
  const [includeAudio, setIncludeAudio] = useState(false);
  const [starting, setStarting] = useState(false);
  const [error, setError] = useState<string>();
  const [gap, setGap] = useState<string>();
  const { recording, elapsedSeconds, result, begin, stop } = useCaptureRecording();

  // Read after the page is shown: the pre-rendered page knows nothing of the window.
  useEffect(() => setGap(screenRecordingGap(captureEnvironment())), []);

  const start = async () => {
    setError(undefined);
    setStarting(true);
    let stream: MediaStream | undefined;
    let phase: StartPhase = "capture";
    try {
      stream = await navigator.mediaDevices.getDisplayMedia({ video: true, audio: includeAudio });
      phase = "recorder";
      if (begin(stream, { mimeType: SCREEN_MIME_TYPE, blobType: "video/webm" })) {
        // Ending the share with the window's own control finishes the recording as Stop does.
        stream.getVideoTracks()[0]?.addEventListener("ended", stop);
      }
    } catch (failure) {
      console.error("Screen recording failed:", failure);
      stopStream(stream);
      setError(screenStartFailure(phase, failure));
    } finally {
      setStarting(false);
    }
  };

  return (
    <div className="tool-stack">
      {gap !== undefined && <CapabilityNotice>{gap}</CapabilityNotice>}
      <ToolSection label="Options">
        <CheckOption checked={includeAudio} onCheckedChange={setIncludeAudio} disabled={recording}>
          {" Include audio"}
        </CheckOption>
      </ToolSection>
      {recording && <RecordingIndicator seconds={elapsedSeconds} caption="Recording in progress..." />}
      {recording ? (
        <SecondaryButton small={false} className="btn-block" onClick={stop}>
          ⏹ Stop Recording
        </SecondaryButton>
      ) : (
        <PrimaryButton disabled={starting || gap !== undefined} onClick={() => void start()}>
          🔴 Start Recording
        </PrimaryButton>
      )}
      {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      {result !== undefined && (
        <ToolSection label="Recording">
          <video className="capture-player" src={result.url} controls />
          <div className="capture-actions">
            <SecondaryButton onClick={() => saveBlob(result.blob, recordingFileName("webm", epochMilliseconds()))}>
              Download WebM
            </SecondaryButton>
          </div>
        </ToolSection>
      )}
    </div>
  );
}
