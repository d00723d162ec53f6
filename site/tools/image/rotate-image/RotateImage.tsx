import { useState } from "react";
import { SecondaryButton } from "../../../frame/widgets";
import { SliderSection } from "../filterControls";
import { ImageProcessingPanel, type ProcessImage } from "../ImageProcessingPanel";
import { DEFAULT_ANGLE, rotatedSize } from "./rotateImage";

const PRESET_ANGLES = [90, 180, 270];

/** Turns the image clockwise about its centre on a canvas grown to hold it; the corners stay transparent. */
function rotate(angle: number): ProcessImage {
  return (canvas, context, image) => {
    const { width, height } = rotatedSize(image.naturalWidth, image.naturalHeight, angle);
    canvas.width = width;
    canvas.height = height;
    context.translate(width / 2, height / 2);
    context.rotate((angle * Math.PI) / 180);
    context.drawImage(image, -image.naturalWidth / 2, -image.naturalHeight / 2);
  };
}

export default function RotateImage() {
  const [angle, setAngle] = useState(DEFAULT_ANGLE);
  return (
    <ImageProcessingPanel
      process={rotate(angle)}
      options={
        <SliderSection label="Angle" value={angle} min={0} max={360} unit="°" onValueChange={setAngle}>
          <div className="image-filter-angle-presets">
            {PRESET_ANGLES.map((preset) => (
              <SecondaryButton key={preset} onClick={() => setAngle(preset)}>
                {preset}°
              </SecondaryButton>
            ))}
          </div>
        </SliderSection>
      }
    />
  );
}
