import { useEffect, useId, useRef, useState } from "react";
import { classNames } from "../../../frame/classNames";
import {
  ErrorLine,
  FieldGroup,
  FileDropZone,
  PrimaryButton,
  SecondaryButton,
  ToolSection,
} from "../../../frame/widgets";
import { encodeCanvas } from "../encoding";
import { saveBlob } from "../saving";
import { useImageAction } from "../useImageAction";
import { useImageUpload, type LoadedImage } from "../useImageUpload";
import {
  BACKGROUND_SWATCHES,
  drawMockup,
  INITIAL_SETTINGS,
  mockupSize,
  type MockupSettings,
} from "./mockup";

interface Screenshot {
  readonly image: LoadedImage;
  readonly fileName: string;
}

function RangeField({
  label,
  value,
  max,
  onValueChange,
}: {
  label: string;
  value: number;
  max: number;
  onValueChange: (value: number) => void;
}) {
  const id = useId();
  return (
    <FieldGroup label={label} htmlFor={id}>
      <input
        id={id}
        type="range"
        className="image-mockup-range"
        min={0}
        max={max}
        step={1}
        value={value}
        onChange={(event) => onValueChange(Number(event.target.value))}
      />
    </FieldGroup>
  );
}

export default function ScreenshotMockup() {
  const [screenshot, setScreenshot] = useState<Screenshot>();
  const [settings, setSettings] = useState<MockupSettings>(INITIAL_SETTINGS);
  const { working, error, setError, run } = useImageAction();
  const pickedName = useRef("");
  const upload = useImageUpload((image) =>
    setScreenshot({ image, fileName: pickedName.current }),
  );
  const canvas = useRef<HTMLCanvasElement>(null);

  useEffect(() => {
    const target = canvas.current;
    if (screenshot === undefined || target === null) return;
    const { image } = screenshot;
    const size = mockupSize(image.width, image.height, settings.padding);
    target.width = size.width;
    target.height = size.height;
    const context = target.getContext("2d");
    if (context !== null)
      drawMockup(context, image.image, image.width, image.height, settings);
  }, [screenshot, settings]);

  const pick = (files: File[]) => {
    // Only the latest pick is ever loaded, so the latest name is the one to keep.
    pickedName.current = files[0]?.name ?? "";
    setError(undefined);
    upload.pick(files);
  };

  const change = (update: Partial<MockupSettings>) =>
    setSettings((current) => ({ ...current, ...update }));

  const download = () =>
    run(async () => {
      const target = canvas.current;
      if (screenshot === undefined || target === null) return;
      saveBlob(
        await encodeCanvas(target, "image/png"),
        `mockup_${screenshot.fileName}`,
      );
    });

  return (
    <div className="tool-stack">
      <div className="image-columns wide-second">
        <ToolSection label="Mockup Settings">
          <div className="tool-stack">
            {screenshot === undefined ? (
              <>
                <FileDropZone accept="image/*" onFilesSelected={pick} />
                {upload.error !== undefined && (
                  <ErrorLine>{upload.error}</ErrorLine>
                )}
              </>
            ) : (
              <>
                <div className="form-group">
                  <span className="form-label">Background Color</span>
                  <div className="image-mockup-swatches">
                    {BACKGROUND_SWATCHES.map((colour) => (
                      <button
                        key={colour}
                        type="button"
                        className={classNames(
                          "image-mockup-swatch",
                          settings.background.toLowerCase() === colour &&
                            "selected",
                        )}
                        style={{ background: colour }}
                        title={colour}
                        aria-label={colour}
                        aria-pressed={
                          settings.background.toLowerCase() === colour
                        }
                        onClick={() => change({ background: colour })}
                      />
                    ))}
                    <input
                      type="color"
                      className="image-mockup-chooser"
                      aria-label="Custom background color"
                      value={settings.background}
                      onChange={(event) =>
                        change({ background: event.target.value })
                      }
                    />
                  </div>
                </div>
                <RangeField
                  label={`Padding (${settings.padding}px)`}
                  value={settings.padding}
                  max={200}
                  onValueChange={(padding) => change({ padding })}
                />
                <RangeField
                  label={`Window Border Radius (${settings.radius}px)`}
                  value={settings.radius}
                  max={40}
                  onValueChange={(radius) => change({ radius })}
                />
                <div className="image-mockup-actions">
                  <SecondaryButton
                    small={false}
                    onClick={() => setScreenshot(undefined)}
                  >
                    Change Image
                  </SecondaryButton>
                  <PrimaryButton
                    block={false}
                    busy={working !== undefined}
                    onClick={() => void download()}
                  >
                    Download Mockup
                  </PrimaryButton>
                </div>
                {error !== undefined && <ErrorLine>{error}</ErrorLine>}
              </>
            )}
          </div>
        </ToolSection>
        <ToolSection label="Live Preview">
          {screenshot === undefined ? (
            <p className="image-mockup-empty">
              Upload a screenshot to generate mockup.
            </p>
          ) : (
            <div className="image-mockup-frame">
              <canvas
                ref={canvas}
                className="image-mockup-canvas"
                aria-label="Mockup preview"
              />
            </div>
          )}
        </ToolSection>
      </div>
    </div>
  );
}
