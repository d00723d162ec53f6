import { useEffect, useRef, useState } from "react";
import { ErrorLine, FileDropZone, PrimaryButton, SecondaryButton, SliderField, ToolSection } from "../../../frame/widgets";
import { encodeGif, GifEncodingError } from "../gifEncoder";
import { epochMilliseconds, saveBlob } from "../saving";
import { useBlobResult } from "../useBlobResult";
import { releaseCanvases } from "../canvasWork";
import { frameCanvases } from "./frameCanvases";
import {
  DEFAULT_DELAY_MS,
  DEFAULT_QUALITY,
  delayLabel,
  gifFailureMessage,
  gifFileName,
  MAX_FILES_PER_PICK,
  qualityLabel,
  sequenceLabel,
} from "./gifFrames";

async function makeGif(files: readonly File[], delayMs: number, quality: number): Promise<Blob> {
  const canvases = await frameCanvases(files);
  try {
    return await encodeGif(
      canvases.map((canvas) => ({ canvas, delayMs })),
      { quality },
    );
  } finally {
    releaseCanvases(canvases);
  }
}

export default function GifMaker() {
  const [files, setFiles] = useState<readonly File[]>([]);
  const [delayMs, setDelayMs] = useState(DEFAULT_DELAY_MS);
  const [quality, setQuality] = useState(DEFAULT_QUALITY);
  const [working, setWorking] = useState(false);
  const [error, setError] = useState<string>();
  const { result, setBlob } = useBlobResult();
  // Set while the page is shown: a GIF that finishes after the page closed is dropped.
  const mounted = useRef(false);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const generate = async () => {
    setWorking(true);
    setError(undefined);
    try {
      const blob = await makeGif(files, delayMs, quality);
      if (mounted.current) setBlob(blob);
    } catch (failure) {
      console.error("Error creating GIF", failure);
      // The encoder's own messages say what failed; others name what stopped the frames.
      const message =
        failure instanceof GifEncodingError
          ? `❌ ${failure.message}`
          : gifFailureMessage(failure instanceof Error ? failure.message : String(failure));
      if (mounted.current) setError(message);
    } finally {
      if (mounted.current) setWorking(false);
    }
  };

  return (
    <div className="tool-stack">
      <div className="image-columns">
        <ToolSection label={sequenceLabel(files.length)}>
          <FileDropZone
            accept="image/*"
            maxFiles={MAX_FILES_PER_PICK}
            onFilesSelected={(picked) => setFiles((list) => [...list, ...picked])}
          />
          {files.length > 0 && (
            <div className="image-gif-controls">
              <SliderField label={delayLabel(delayMs)} min={100} max={2000} step={100} value={delayMs} onValueChange={setDelayMs} />
              <SliderField label={qualityLabel(quality)} min={1} max={20} value={quality} onValueChange={setQuality} />
              <div className="image-gif-buttons">
                <SecondaryButton
                  small={false}
                  disabled={working}
                  onClick={() => {
                    setFiles([]);
                    setError(undefined);
                  }}
                >
                  Clear
                </SecondaryButton>
              </div>
              <PrimaryButton busy={working} busyLabel="Generating GIF..." onClick={() => void generate()}>
                Generate GIF
              </PrimaryButton>
            </div>
          )}
          {error !== undefined && <ErrorLine>{error}</ErrorLine>}
        </ToolSection>
        <ToolSection label="GIF Result">
          {result !== undefined ? (
            <div className="image-gif-result">
              <img src={result.url} alt="Animated GIF" />
              <PrimaryButton onClick={() => saveBlob(result.blob, gifFileName(epochMilliseconds()))}>Download GIF</PrimaryButton>
            </div>
          ) : (
            <p className="image-gif-placeholder">{working ? "Rendering frames..." : "Upload images to see preview."}</p>
          )}
        </ToolSection>
      </div>
    </div>
  );
}
