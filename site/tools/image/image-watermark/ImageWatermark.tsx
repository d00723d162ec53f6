import { useEffect, useId, useRef, useState } from "react";
import {
  ErrorLine,
  FieldGroup,
  FileDropZone,
  PrimaryButton,
  SecondaryButton,
  Select,
  TextInput,
  ToolSection,
  TwoColumnRow,
} from "../../../frame/widgets";
import { encodeCanvas } from "../encoding";
import { saveBlob } from "../saving";
import { useImageAction } from "../useImageAction";
import { useImageUpload, type LoadedImage } from "../useImageUpload";
import {
  DEFAULT_SETTINGS,
  POSITION_OPTIONS,
  drawWatermark,
  opacityPercent,
  watermarkedFileName,
  type WatermarkSettings,
} from "./watermark";

interface PickedImage {
  readonly name: string;
  readonly loaded: LoadedImage;
}

export default function ImageWatermark() {
  const [picked, setPicked] = useState<PickedImage>();
  const [settings, setSettings] = useState<WatermarkSettings>(DEFAULT_SETTINGS);
  const canvasRef = useRef<HTMLCanvasElement>(null);
  const pickedName = useRef("");
  const { working, error, setError, run } = useImageAction();
  const upload = useImageUpload((loaded) => {
    setPicked({ name: pickedName.current, loaded });
    setError(undefined);
  });
  const colourId = useId();
  const sizeId = useId();
  const opacityId = useId();

  // The preview always shows the current settings.
  useEffect(() => {
    const canvas = canvasRef.current;
    if (picked === undefined || canvas === null) return;
    const { image, width, height } = picked.loaded;
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext("2d");
    if (context !== null) drawWatermark(context, image, width, height, settings);
  }, [picked, settings]);

  const change = (changed: Partial<WatermarkSettings>) => setSettings((current) => ({ ...current, ...changed }));
  const download = () =>
    run(async () => {
      const canvas = canvasRef.current;
      if (canvas === null || picked === undefined) return;
      saveBlob(await encodeCanvas(canvas, "image/png"), watermarkedFileName(picked.name));
    });

  return (
    <div className="tool-stack">
      <div className="image-columns">
        <ToolSection label="Settings">
          {picked === undefined ? (
            <>
              <FileDropZone
                accept="image/*"
                onFilesSelected={(files) => {
                  pickedName.current = files[0]?.name ?? "";
                  upload.pick(files);
                }}
              />
              {upload.error !== undefined && <ErrorLine>{upload.error}</ErrorLine>}
            </>
          ) : (
            <div className="image-watermark-form">
              <FieldGroup label="Watermark Text">
                <TextInput value={settings.text} onValueChange={(text) => change({ text })} />
              </FieldGroup>
              <TwoColumnRow>
                <FieldGroup label="Color" htmlFor={colourId}>
                  <input
                    id={colourId}
                    type="color"
                    className="image-watermark-colour"
                    value={settings.colour}
                    onChange={(event) => change({ colour: event.target.value })}
                  />
                </FieldGroup>
                <FieldGroup label="Position">
                  <Select value={settings.position} options={POSITION_OPTIONS} onValueChange={(position) => change({ position })} />
                </FieldGroup>
              </TwoColumnRow>
              <FieldGroup label={`Font Size (${settings.fontSize}px)`} htmlFor={sizeId}>
                <input
                  id={sizeId}
                  type="range"
                  className="image-watermark-slider"
                  min={12}
                  max={200}
                  step={1}
                  value={settings.fontSize}
                  onChange={(event) => change({ fontSize: Number(event.target.value) })}
                />
              </FieldGroup>
              <FieldGroup label={`Opacity (${opacityPercent(settings.opacity)}%)`} htmlFor={opacityId}>
                <input
                  id={opacityId}
                  type="range"
                  className="image-watermark-slider"
                  min={0.1}
                  max={1}
                  step={0.1}
                  value={settings.opacity}
                  onChange={(event) => change({ opacity: Number(event.target.value) })}
                />
              </FieldGroup>
              <div className="image-watermark-actions">
                <SecondaryButton small={false} onClick={() => setPicked(undefined)}>
                  Change Image
                </SecondaryButton>
                <PrimaryButton block={false} busy={working !== undefined} busyLabel="Saving..." onClick={() => void download()}>
                  Download Image
                </PrimaryButton>
              </div>
              {error !== undefined && <ErrorLine>{error}</ErrorLine>}
            </div>
          )}
        </ToolSection>
        <ToolSection label="Live Preview">
          {picked === undefined ? (
            <p className="image-watermark-placeholder">Upload an image to start editing.</p>
          ) : (
            <div className="image-watermark-frame">
              <canvas ref={canvasRef} className="image-watermark-canvas" aria-label="Watermarked image" />
            </div>
          )}
        </ToolSection>
      </div>
    </div>
  );
}
