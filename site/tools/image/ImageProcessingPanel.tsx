import { afterNextPaint, failureMessage } from "./canvasWork";
// The shared cycle of the single-image tools: pick, preview, Apply, result and "Download PNG". A tool
// hands in its option controls and one process operation; every Apply starts again from the decoded
// source, so effects never accumulate.
import { useEffect, useRef, useState, type ReactNode } from "react";
import { ErrorLine, FileDropZone, PrimaryButton, SecondaryButton, ToolSection } from "../../frame/widgets";
import { encodeCanvas } from "./encoding";
import { decodeImage, readAsDataUrl } from "./imageFiles";
import { localDateTimeStamp, saveBlob, SITE_DOMAIN_NAME } from "./saving";

/**
 * Called with the work canvas (the image's natural size, holding the image drawn at (0, 0) with the
 * identity transform), its 2D context and the decoded image. Whatever the canvas holds on return (or
 * once a returned promise settles, for work handed to a worker) is the result.
 */
export type ProcessImage = (
  canvas: HTMLCanvasElement,
  context: CanvasRenderingContext2D,
  image: HTMLImageElement,
) => void | Promise<void>;

interface ImageProcessingPanelProps {
  readonly process: ProcessImage;
  readonly options?: ReactNode;
}

interface ProcessedImage {
  readonly blob: Blob;
  readonly url: string;
}

/** The panel's download name for a click at `date`. */
export function panelDownloadName(date = new Date()): string {
  return `${SITE_DOMAIN_NAME}_image_${localDateTimeStamp(date)}.png`;
}

export function ImageProcessingPanel({ process, options }: ImageProcessingPanelProps) {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  const [previewSource, setPreviewSource] = useState<string>();
  const [image, setImage] = useState<HTMLImageElement>();
  const [result, setResult] = useState<ProcessedImage>();
  const [working, setWorking] = useState(false);
  const [error, setError] = useState<string>();
  const pickCount = useRef(0);

  // The result's object URL lives until the next result or until the page closes.
  useEffect(() => (result === undefined ? undefined : () => URL.revokeObjectURL(result.url)), [result]);

  const pick = async (files: File[]) => {
    const file = files[0];
    if (file === undefined) return;
    const pickNumber = ++pickCount.current;
    const isCurrent = () => pickNumber === pickCount.current;
    setResult(undefined);
    setError(undefined);
    setImage(undefined);
    let dataUrl: string;
    try {
      dataUrl = await readAsDataUrl(file);
    } catch {
      if (isCurrent()) setPreviewSource("data:,");
      return;
    }
    if (!isCurrent()) return;
    setPreviewSource(dataUrl);
    try {
      const decoded = await decodeImage(dataUrl);
      if (isCurrent()) setImage(decoded);
    } catch {
      // An undecodable file leaves the panel without an image: the preview shows it broken and Apply does nothing.
    }
  };

  const apply = async () => {
    const canvas = canvasRef.current;
    const context = canvas?.getContext("2d");
    if (canvas == null || context == null || image === undefined) return;
    const pickNumber = pickCount.current;
    setWorking(true);
    setError(undefined);
    try {
      await afterNextPaint();
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      context.drawImage(image, 0, 0);
      await process(canvas, context, image);
      const blob = await encodeCanvas(canvas, "image/png");
      // A file picked while this Apply ran has cleared the result: this one belongs to the old file.
      if (pickNumber === pickCount.current) setResult({ blob, url: URL.createObjectURL(blob) });
    } catch (failure) {
      setError(failureMessage(failure));
    } finally {
      // The work canvas can hold a photo's worth of pixels: give the memory back until the next Apply.
      canvas.width = 0;
      canvas.height = 0;
      setWorking(false);
    }
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Upload Image">
        <FileDropZone
          accept="image/*"
          title={previewSource === undefined ? "Choose Image" : "Change Image"}
          onFilesSelected={(files) => void pick(files)}
        />
        {previewSource !== undefined && (
          <div className="image-panel-frame">
            <img className="image-panel-preview" src={previewSource} alt="Preview" />
          </div>
        )}
      </ToolSection>
      {options}
      <canvas ref={canvasRef} className="image-panel-canvas" hidden />
      {previewSource !== undefined && (
        <PrimaryButton busy={working} busyLabel="Processing..." onClick={() => void apply()}>
          Apply
        </PrimaryButton>
      )}
      {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      {result !== undefined && (
        <ToolSection label="Result">
          <div className="image-panel-frame">
            <img className="image-panel-result" src={result.url} alt="Result" />
          </div>
          <div className="image-panel-actions">
            <SecondaryButton onClick={() => saveBlob(result.blob, panelDownloadName())}>Download PNG</SecondaryButton>
          </div>
        </ToolSection>
      )}
    </div>
  );
}
