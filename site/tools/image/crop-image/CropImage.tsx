import { useImageAction } from "../useImageAction";
import { useState } from "react";
import { classNames } from "../../../frame/classNames";
import { ErrorLine, PrimaryButton, SecondaryButton, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { saveBlob } from "../saving";
import { drawAndEncode } from "../canvasWork";
import { CropArea } from "./CropArea";
import {
  ASPECT_PRESETS,
  applyRatio,
  cropRegion,
  resetRectangle,
  roundedRectangle,
  typeIntoField,
  wholeImage,
  type CropField,
  type CropRectangle,
} from "./cropRectangle";
import { CropRegionField } from "./CropRegionField";
import { ImageUploadSection } from "../ImageUploadSection";
import { useBlobResult } from "../useBlobResult";
import { useImageUpload, type LoadedImage } from "../useImageUpload";

const REGION_FIELDS: readonly { readonly field: CropField; readonly label: string }[] = [
  { field: "x", label: "X" },
  { field: "y", label: "Y" },
  { field: "w", label: "Width" },
  { field: "h", label: "Height" },
];

/** Cuts the region out of the source into a canvas of its own size and encodes it. */
function cropToBlob(loaded: LoadedImage, rectangle: CropRectangle, type: "image/png" | "image/jpeg", quality?: number) {
  const { x, y, w, h } = cropRegion(rectangle, loaded);
  return drawAndEncode(w, h, (context) => context.drawImage(loaded.image, x, y, w, h, 0, 0, w, h), type, quality);
}

export default function CropImage() {
  const [presetLabel, setPresetLabel] = useState("Free");
  const [rectangle, setRectangle] = useState<CropRectangle>({ x: 0, y: 0, w: 0, h: 0 });
  const { result, setBlob } = useBlobResult();
  const { working, error, setError, run } = useImageAction();
  const upload = useImageUpload((loaded) => {
    setRectangle(wholeImage(loaded));
    setBlob(undefined);
    setError(undefined);
  });
  const { loaded } = upload;
  const ratio = ASPECT_PRESETS.find((preset) => preset.label === presetLabel)?.ratio;

  const choosePreset = (label: string) => {
    setPresetLabel(label);
    const chosen = ASPECT_PRESETS.find((preset) => preset.label === label)?.ratio;
    if (loaded !== undefined && chosen !== undefined) setRectangle(applyRatio(rectangle, chosen, loaded));
  };


  const crop = () =>
    run(async () => {
      const source = loaded!;
      const blob = await cropToBlob(source, rectangle, "image/png");
      if (upload.isCurrent(source)) setBlob(blob);
    });
  const downloadJpeg = () => run(async () => saveBlob(await cropToBlob(loaded!, rectangle, "image/jpeg", 0.92), "cropped.jpg"));

  const shown = roundedRectangle(rectangle);
  return (
    <div className="tool-stack">
      <ImageUploadSection loaded={loaded} error={upload.error} onFilesSelected={upload.pick} />
      {loaded !== undefined && (
        <>
          <ToolSection
            label="Adjust Crop"
            actions={<SecondaryButton onClick={() => setRectangle(resetRectangle(loaded, ratio))}>Reset</SecondaryButton>}
          >
            <div className="image-crop-presets">
              {ASPECT_PRESETS.map((preset) => (
                <SecondaryButton
                  key={preset.label}
                  className={classNames(preset.label === presetLabel && "image-crop-preset-active")}
                  aria-pressed={preset.label === presetLabel}
                  onClick={() => choosePreset(preset.label)}
                >
                  {preset.label}
                </SecondaryButton>
              ))}
            </div>
            <CropArea
              source={loaded.dataUrl}
              image={loaded}
              rectangle={rectangle}
              ratio={ratio}
              onRectangleChange={setRectangle}
            />
          </ToolSection>
          <ToolSection label="Crop Region (px)">
            <TwoColumnRow>
              {REGION_FIELDS.map(({ field, label }) => (
                <CropRegionField
                  key={field}
                  label={label}
                  value={shown[field]}
                  onTyped={(text) => {
                    const typed = typeIntoField(rectangle, field, text, ratio, loaded);
                    setRectangle(typed);
                    return roundedRectangle(typed)[field];
                  }}
                />
              ))}
            </TwoColumnRow>
          </ToolSection>
          <PrimaryButton busy={working !== undefined} busyLabel="Cropping..." onClick={() => void crop()}>
            Crop Image
          </PrimaryButton>
        </>
      )}
      {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      {result !== undefined && loaded !== undefined && (
        <ToolSection label="Result">
          <div className="image-crop-result-frame">
            <img className="image-crop-result" src={result.url} alt="Cropped result" />
          </div>
          <div className="image-crop-downloads">
            <SecondaryButton onClick={() => saveBlob(result.blob, "cropped.png")}>Download PNG</SecondaryButton>
            <SecondaryButton disabled={working !== undefined} onClick={() => void downloadJpeg()}>
              Download JPG
            </SecondaryButton>
          </div>
        </ToolSection>
      )}
    </div>
  );
}
