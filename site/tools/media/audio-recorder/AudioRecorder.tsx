import { useEffect, useRef, useState } from "react";
import { ChoiceGroup, PrimaryButton, SecondaryButton, ToolSection } from "../../../frame/widgets";
import { epochMilliseconds, saveBlob } from "../../image/saving";
import { CapabilityNotice } from "../capture/CapabilityNotice";
import { audioRecordingGap, captureEnvironment, NO_VISUALISER } from "../capture/capabilities";
import { elapsedTimeText } from "../capture/elapsedTime";
import { recordingFileName } from "../capture/failures";
import { stopStream } from "../capture/mediaStreams";
import { RecordingIndicator } from "../capture/RecordingIndicator";
import { useCaptureRecording } from "../capture/useCaptureRecording";
import "../media.css";
import {
  AUDIO_FORMATS,
  FFT_SIZE,
  MICROPHONE_FAILURE,
  recordingExtension,
  recordingMimeType,
  VISUALISER_HEIGHT,
  VISUALISER_WIDTH,
  visualiserBackground,
  visualiserBars,
  type AudioFormat,
} from "./audioRecorder";

/** Draws the analyser's magnitudes once per display frame while mounted. */
function Visualiser({ analyser }: { readonly analyser: AnalyserNode }) {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  useEffect(() => {
    const context = canvasRef.current?.getContext("2d");
    if (!context) return undefined;
    const magnitudes = new Uint8Array(analyser.frequencyBinCount);
    const background = visualiserBackground(
      getComputedStyle(document.documentElement).getPropertyValue("--bg-secondary"),
    );
    let frame = 0;
    const draw = () => {
      analyser.getByteFrequencyData(magnitudes);
      const { width, height } = context.canvas;
      context.fillStyle = background;
      context.fillRect(0, 0, width, height);
      for (const bar of visualiserBars(magnitudes, width, height)) {
        context.fillStyle = bar.colour;
        context.fillRect(bar.x, bar.y, bar.width, bar.height);
      }
      frame = requestAnimationFrame(draw);
    };
    frame = requestAnimationFrame(draw);
    return () => cancelAnimationFrame(frame);
  }, [analyser]);
  return (
    <canvas
      ref={canvasRef}
      className="capture-visualiser"
      width={VISUALISER_WIDTH}
      height={VISUALISER_HEIGHT}
      aria-label="Live frequency visualizer"
    />
  );
}

interface Listening {
  readonly context: AudioContext;
  readonly analyser: AnalyserNode;
}

/** An audio context feeding the stream into an analyser that is not connected to the speakers. */
function listenTo(stream: MediaStream): Listening {
  const context = new AudioContext();
  const analyser = context.createAnalyser();
  analyser.fftSize = FFT_SIZE;
  context.createMediaStreamSource(stream).connect(analyser);
  return { context, analyser };
}

export default function AudioRecorder() {
  const [format, setFormat] = useState<AudioFormat>("audio/webm");
  const [usedType, setUsedType] = useState<AudioFormat>("audio/webm");
  const [starting, setStarting] = useState(false);
  const [gap, setGap] = useState<string>();
  const [withVisualiser, setWithVisualiser] = useState(true);
  const [analyser, setAnalyser] = useState<AnalyserNode>();
  const { recording, elapsedSeconds, result, begin, stop } = useCaptureRecording();

  useEffect(() => {
    const environment = captureEnvironment();
    setGap(audioRecordingGap(environment));
    setWithVisualiser(environment.audioContext);
  }, []);

  const start = async () => {
    setStarting(true);
    let stream: MediaStream | undefined;
    let listening: Listening | undefined;
    try {
      const environment = captureEnvironment();
      stream = await navigator.mediaDevices.getUserMedia({ audio: true });
      listening = environment.audioContext ? listenTo(stream) : undefined;
      const mimeType = recordingMimeType(format, environment.canRecord);
      const context = listening?.context;
      const began = begin(stream, {
        mimeType,
        blobType: mimeType,
        release: () => {
          setAnalyser(undefined);
          void context?.close();
        },
      });
      if (began) {
        setUsedType(mimeType);
        setAnalyser(listening?.analyser);
      }
    } catch (failure) {
      console.error("Microphone access failed:", failure);
      stopStream(stream);
      void listening?.context.close();
      alert(MICROPHONE_FAILURE);
    } finally {
      setStarting(false);
    }
  };

  const extension = recordingExtension(usedType);
  return (
    <div className="tool-stack">
      {gap !== undefined && <CapabilityNotice>{gap}</CapabilityNotice>}
      {gap === undefined && !withVisualiser && <CapabilityNotice>{NO_VISUALISER}</CapabilityNotice>}
      <ToolSection label="Options">
        <ChoiceGroup
          label="Format"
          options={AUDIO_FORMATS}
          value={format}
          onValueChange={setFormat}
          disabled={recording}
        />
      </ToolSection>
      {recording && analyser !== undefined && <Visualiser analyser={analyser} />}
      {recording && <RecordingIndicator seconds={elapsedSeconds} />}
      {recording ? (
        <SecondaryButton small={false} className="btn-block" onClick={stop}>
          ⏹ Stop
        </SecondaryButton>
      ) : (
        <PrimaryButton disabled={starting || gap !== undefined} onClick={() => void start()}>
          🎙️ Start Recording
        </PrimaryButton>
      )}
      {result !== undefined && (
        <ToolSection label="Recording">
          <audio className="capture-player" src={result.url} controls />
          <div className="capture-actions">
            <SecondaryButton onClick={() => saveBlob(result.blob, recordingFileName(extension, epochMilliseconds()))}>
              {`Download ${extension.toUpperCase()}`}
            </SecondaryButton>
            <p className="capture-duration">{`Duration: ${elapsedTimeText(elapsedSeconds)}`}</p>
          </div>
        </ToolSection>
      )}
    </div>
  );
}
