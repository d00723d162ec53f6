import { useState } from "react";
import { ErrorLine, FileDropZone, PrimaryButton, SecondaryButton, ToolSection } from "../../../frame/widgets";
import { useCopy } from "../../../layout/state/CopyProvider";
import { failureMessage } from "../canvasWork";
import { imagePixels } from "../get-colors-image/imagePixels";
import { useImageUpload } from "../useImageUpload";
import { extractPalette, paletteCss, paletteLines, paletteSize, type PaletteEntry } from "./palette";

export default function ColorPalette() {
  const copy = useCopy();
  const [size, setSize] = useState(8);
  const [palette, setPalette] = useState<readonly PaletteEntry[]>();
  const [error, setError] = useState<string>();
  const upload = useImageUpload(() => {
    setPalette(undefined);
    setError(undefined);
  });
  const { loaded } = upload;

  const extract = () => {
    if (loaded === undefined) return;
    setError(undefined);
    try {
      setPalette(extractPalette(imagePixels(loaded.image, loaded.width, loaded.height), paletteSize(size)));
    } catch (failure) {
      setError(failureMessage(failure));
    }
  };
  const copyHex = (hex: string) => void copy(hex);

  return (
    <div className="tool-stack">
      <ToolSection label="Upload Image">
        <FileDropZone
          accept="image/*"
          title={loaded === undefined ? "Choose Image" : "Change Image"}
          onFilesSelected={upload.pick}
        />
        {upload.error !== undefined && <ErrorLine>{upload.error}</ErrorLine>}
        {loaded !== undefined && (
          <div className="image-colours-preview-frame">
            <img className="image-colours-preview" src={loaded.dataUrl} alt="Uploaded" />
          </div>
        )}
      </ToolSection>
      <ToolSection label="Number of Colors">
        <input
          type="range"
          className="image-colours-slider"
          aria-label="Number of Colors"
          min={3}
          max={16}
          step={1}
          value={size}
          onChange={(event) => setSize(Number(event.target.value))}
        />
        <div className="image-colours-slider-value">{size}</div>
      </ToolSection>
      {loaded !== undefined && <PrimaryButton onClick={extract}>Extract Palette</PrimaryButton>}
      {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      {palette !== undefined && (
        <ToolSection
          label={`Color Palette (${palette.length} colors)`}
          actions={
            <>
              <SecondaryButton onClick={() => void copy(paletteLines(palette))}>Copy All</SecondaryButton>
              <SecondaryButton onClick={() => void copy(paletteCss(palette))}>Copy CSS</SecondaryButton>
            </>
          }
        >
          <div className="image-colours-strip">
            {palette.map(({ hex, percentage }, index) => (
              <button
                key={index}
                type="button"
                className="image-colours-strip-part"
                style={{ backgroundColor: hex, width: `${percentage}%` }}
                title={`${hex} (${percentage}%)`}
                aria-label={`Copy ${hex}`}
                onClick={() => copyHex(hex)}
              />
            ))}
          </div>
          <div className="image-colours-cards">
            {palette.map(({ hex, rgb, percentage }, index) => (
              <button key={index} type="button" className="image-colours-card" onClick={() => copyHex(hex)}>
                <span className="image-colours-card-swatch" style={{ backgroundColor: hex }} />
                <span className="image-colours-card-hex">{hex.toUpperCase()}</span>
                <span className="image-colours-card-rgb">{`rgb(${rgb.join(", ")})`}</span>
                <span className="image-colours-card-share">{`${percentage}% of image`}</span>
              </button>
            ))}
          </div>
          <p className="image-colours-note">Click any color to copy its hex code</p>
        </ToolSection>
      )}
    </div>
  );
}
