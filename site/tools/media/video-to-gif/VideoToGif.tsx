import { useEffect, useRef, useState } from "react";
import {
  ErrorLine,
  FileDropZone,
  NumberField,
  PrimaryButton,
  SecondaryButton,
  ToolSection,
} from "../../../frame/widgets";
import { encodeGif } from "../../image/gifEncoder";
import { epochMilliseconds, saveBlob } from "../../image/saving";
import { useBlobResult } from "../../image/useBlobResult";
import { errorText } from "../capture/failures";
import "../media.css";
import { releaseCanvases } from "../../image/canvasWork";
import { grabFrames } from "./grabFrames";
import {
  DEFAULT_SETTING_TEXTS,
  encodingProgress,
  extractionProgress,
  frameDelayMs,
  frameTimes,
  gifFailureText,
  gifFileName,
  gifHeight,
  gifSettings,
  plannedFrameCount,
  progressStage,
  videoDurationText,
  type GifSettingTexts,
} from "./videoToGif";

/** The quality setting handed to the GIF encoder (its colour-sampling interval). */
const GIF_QUALITY = 10;

interface PickedVideo {
  readonly file: File;
  readonly url: string;
}

export default function VideoToGif() {
  const [video, setVideo] = useState<PickedVideo>();
  const [duration, setDuration] = useState<number>();
  const [unplayable, setUnplayable] = useState(false);
  const [texts, setTexts] = useState<GifSettingTexts>(DEFAULT_SETTING_TEXTS);
  const [working, setWorking] = useState(false);
  const [progress, setProgress] = useState(0);
  const { result, setBlob } = useBlobResult();
  const player = useRef<HTMLVideoElement>(null);
  const shown = useRef(false);

  useEffect(() => {
    shown.current = true;
    return () => {
      shown.current = false;
    };
  }, []);
  // The picked video's object URL lives until the next pick or until the page closes.
  useEffect(() => (video === undefined ? undefined : () => URL.revokeObjectURL(video.url)), [video]);

  const pick = (files: File[]) => {
    const file = files[0];
    if (file === undefined) return;
    setVideo({ file, url: URL.createObjectURL(file) });
    setDuration(undefined);
    setUnplayable(false);
    setBlob(undefined);
  };

  const setText = (key: keyof GifSettingTexts) => (text: string) =>
    setTexts((current) => ({ ...current, [key]: text }));

  const convert = async () => {
    const element = player.current;
    if (!element || duration === undefined) return;
    setWorking(true);
    setProgress(0);
    let frames: HTMLCanvasElement[] = [];
    try {
      if (element.videoWidth === 0 || element.videoHeight === 0) throw new Error("The video has no picture.");
      element.pause();
      const settings = gifSettings(texts);
      const height = gifHeight(element.videoWidth, element.videoHeight, settings.width);
      const planned = plannedFrameCount(settings);
      frames = await grabFrames(element, {
        times: frameTimes(settings, duration),
        width: settings.width,
        height,
        onFrame: (index) => setProgress(extractionProgress(index, planned)),
        cancelled: () => !shown.current,
      });
      if (!shown.current) return;
      if (frames.length === 0) throw new Error("The start time is past the end of the video.");
      const delayMs = frameDelayMs(settings.fps);
      const gif = await encodeGif(
        frames.map((canvas) => ({ canvas, delayMs })),
        { quality: GIF_QUALITY, onProgress: (fraction) => setProgress(encodingProgress(fraction)) },
      );
      if (!shown.current) return;
      setBlob(gif);
      setProgress(100);
    } catch (failure) {
      console.error("GIF creation failed:", failure);
      if (shown.current) alert(gifFailureText(errorText(failure, "")).trimEnd());
    } finally {
      releaseCanvases(frames);
      setWorking(false);
    }
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Upload Video">
        <FileDropZone
          accept="video/*"
          title={video === undefined ? "Choose Video" : "Change Video"}
          description="MP4, WebM, MOV supported"
          onFilesSelected={pick}
        />
      </ToolSection>
      {video !== undefined && (
        <>
          <ToolSection>
            <video
              ref={player}
              className="gif-player"
              src={video.url}
              controls
              preload="auto"
              muted
              onLoadedMetadata={(event) => setDuration(event.currentTarget.duration)}
              onError={() => setUnplayable(true)}
            />
            {duration !== undefined && <p className="gif-duration">{videoDurationText(duration)}</p>}
          </ToolSection>
          {unplayable && <ErrorLine>❌ This file could not be played as a video.</ErrorLine>}
          <ToolSection label="GIF Settings">
            <div className="gif-settings">
              <NumberField
                label="Start (sec)"
                value={texts.start}
                onValueChange={setText("start")}
                min={0}
                step={0.5}
              />
              <NumberField
                label="Duration (sec)"
                value={texts.duration}
                onValueChange={setText("duration")}
                min={0.5}
                max={30}
                step={0.5}
              />
              <NumberField label="FPS" value={texts.fps} onValueChange={setText("fps")} min={1} max={30} step={1} />
              <NumberField
                label="Width (px)"
                value={texts.width}
                onValueChange={setText("width")}
                min={100}
                max={1920}
                step={1}
              />
            </div>
          </ToolSection>
          <PrimaryButton
            busy={working}
            busyLabel={`Converting... ${progress}%`}
            disabled={duration === undefined || unplayable}
            onClick={() => void convert()}
          >
            🎞️ Convert to GIF
          </PrimaryButton>
          {working && (
            <div>
              <div
                className="gif-progress"
                role="progressbar"
                aria-valuemin={0}
                aria-valuemax={100}
                aria-valuenow={progress}
              >
                <div className="gif-progress-bar" style={{ width: `${progress}%` }} />
              </div>
              <p className="gif-stage">{progressStage(progress)}</p>
            </div>
          )}
        </>
      )}
      {result !== undefined && (
        <ToolSection label="Result">
          <img className="gif-result" src={result.url} alt="Animated GIF" />
          <div className="capture-actions">
            <SecondaryButton onClick={() => saveBlob(result.blob, gifFileName(epochMilliseconds()))}>
              Download GIF
            </SecondaryButton>
          </div>
        </ToolSection>
      )}
    </div>
  );
}
