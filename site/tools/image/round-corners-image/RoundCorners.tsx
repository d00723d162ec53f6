import { useImageAction } from "../useImageAction";
import { useState } from "react";
import { classNames } from "../../../frame/classNames";
import {
  CheckOption,
  ChoiceGroup,
  ErrorLine,
  PrimaryButton,
  SecondaryButton,
  TextInput,
  ToolSection,
} from "../../../frame/widgets";
import { drawAndEncode } from "../canvasWork";
import { ImageUploadSection } from "../ImageUploadSection";
import { useBlobResult } from "../useBlobResult";
import { useImageUpload, type LoadedImage } from "../useImageUpload";
import { saveBlob } from "../saving";
import {
  CORNERS,
  backgroundFill,
  cornerOutline,
  initialSettings,
  isPresetHighlighted,
  largestRadius,
  previewRadii,
  radiusFromText,
  radiusPresets,
  setCornerRadius,
  setLinked,
  setLinkedRadius,
  traceOutline,
  type BackgroundMode,
  type CornerRadii,
  type RadiusSettings,
} from "./cornerRadii";
import { RadiusControl } from "./RadiusControl";

const BACKGROUND_CHOICES = [
  { value: "transparent" as const, label: "Transparent (PNG)" },
  { value: "color" as const, label: "Solid Color" },
];

const CHOOSER_COLOUR = /^#[0-9a-f]{6}$/i;

/** The image clipped to the rounded outline, over the fill colour when there is one. */
function roundedToBlob(loaded: LoadedImage, radii: CornerRadii, fill: string | undefined, type: "image/png" | "image/jpeg") {
  const { width, height } = loaded;
  return drawAndEncode(
    width,
    height,
    (context) => {
      if (fill !== undefined) {
        // An unreadable colour text leaves the fill at black.
        context.fillStyle = "#000000";
        context.fillStyle = fill;
        context.fillRect(0, 0, width, height);
      }
      traceOutline(context, cornerOutline(width, height, radii));
      context.clip();
      context.drawImage(loaded.image, 0, 0);
    },
    type,
    type === "image/jpeg" ? 0.92 : undefined,
  );
}

export default function RoundCorners() {
  const [largest, setLargest] = useState(0);
  const [settings, setSettings] = useState<RadiusSettings>(initialSettings(0));
  const [mode, setMode] = useState<BackgroundMode>("transparent");
  const [colour, setColour] = useState("#000000");
  const { result, setBlob } = useBlobResult();
  const { working, error, setError, run } = useImageAction();
  const upload = useImageUpload((image) => {
    const newLargest = largestRadius(image.width, image.height);
    setLargest(newLargest);
    setSettings((current) => initialSettings(newLargest, current.linked));
    setBlob(undefined);
    setError(undefined);
  });
  const { loaded } = upload;

  const apply = () =>
    run(async () => {
      const source = loaded!;
      const blob = await roundedToBlob(source, settings.radii, backgroundFill(mode, colour, false), "image/png");
      if (upload.isCurrent(source)) setBlob(blob);
    });
  const downloadJpeg = () =>
    run(async () =>
      saveBlob(
        await roundedToBlob(loaded!, settings.radii, backgroundFill(mode, colour, true), "image/jpeg"),
        "rounded-corners.jpg",
      ),
    );

  const shownRadii = loaded === undefined ? settings.radii : previewRadii(settings.radii, loaded.width);
  return (
    <div className="tool-stack">
      <ImageUploadSection loaded={loaded} error={upload.error} onFilesSelected={upload.pick} />
      {loaded !== undefined && (
        <>
          <ToolSection label="Preview">
            <div className="image-corners-stage">
              <div className="image-corners-backdrop image-corners-checkerboard">
                <img
                  className="image-corners-preview"
                  src={loaded.dataUrl}
                  alt="Preview"
                  style={{ borderRadius: `${shownRadii.tl}px ${shownRadii.tr}px ${shownRadii.br}px ${shownRadii.bl}px` }}
                />
              </div>
            </div>
          </ToolSection>
          <ToolSection
            label="Corner Radius"
            actions={
              <CheckOption checked={settings.linked} onCheckedChange={(linked) => setSettings(setLinked(settings, linked))}>
                Link all corners
              </CheckOption>
            }
          >
            {settings.linked ? (
              <RadiusControl
                label="Radius"
                radius={settings.linkedRadius}
                largest={largest}
                onRadiusChange={(text) => setSettings(setLinkedRadius(settings, radiusFromText(text, largest), largest))}
              />
            ) : (
              <div className="image-corners-grid">
                {CORNERS.map(({ corner, label }) => (
                  <div key={corner} className="form-group">
                    <span className="form-label">{label}</span>
                    <RadiusControl
                      label={label}
                      radius={settings.radii[corner]}
                      largest={largest}
                      onRadiusChange={(text) =>
                        setSettings(setCornerRadius(settings, corner, radiusFromText(text, largest), largest))
                      }
                    />
                  </div>
                ))}
              </div>
            )}
            <div className="image-corners-presets">
              {radiusPresets(largest).map((preset, index) => (
                <SecondaryButton
                  key={index}
                  className={classNames(isPresetHighlighted(preset, index, settings) && "image-corners-preset-active")}
                  onClick={() => setSettings(setLinkedRadius(settings, preset.radius, largest))}
                >
                  {preset.label}
                </SecondaryButton>
              ))}
            </div>
          </ToolSection>
          <ToolSection label="Background">
            <ChoiceGroup label="Background" options={BACKGROUND_CHOICES} value={mode} onValueChange={setMode} />
            {mode === "color" && (
              <div className="image-corners-colour">
                <input
                  type="color"
                  aria-label="Background colour"
                  value={CHOOSER_COLOUR.test(colour) ? colour.toLowerCase() : "#000000"}
                  onChange={(event) => setColour(event.target.value)}
                />
                <TextInput monospace placeholder="#ffffff" spellCheck={false} value={colour} onValueChange={setColour} />
              </div>
            )}
          </ToolSection>
          <PrimaryButton busy={working !== undefined} busyLabel="Applying..." onClick={() => void apply()}>
            Apply Rounded Corners
          </PrimaryButton>
        </>
      )}
      {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      {result !== undefined && (
        <ToolSection label="Result">
          <div className="image-crop-result-frame">
            <img className="image-crop-result image-corners-checkerboard" src={result.url} alt="Rounded result" />
          </div>
          <div className="image-crop-downloads">
            <SecondaryButton onClick={() => saveBlob(result.blob, "rounded-corners.png")}>Download PNG</SecondaryButton>
            <SecondaryButton disabled={working !== undefined} onClick={() => void downloadJpeg()}>
              Download JPG
            </SecondaryButton>
          </div>
        </ToolSection>
      )}
    </div>
  );
}
