import { useState } from "react";
import { SliderSection } from "../filterControls";
import { ImageProcessingPanel } from "../ImageProcessingPanel";
import { blurOnCanvas, DEFAULT_BLUR_RADIUS } from "./blurImage";

export default function BlurImage() {
  const [radius, setRadius] = useState(DEFAULT_BLUR_RADIUS);
  return (
    <ImageProcessingPanel
      process={(canvas, context, image) => blurOnCanvas(canvas, context, image, radius)}
      options={<SliderSection label="Radius" value={radius} min={1} max={30} unit="px" onValueChange={setRadius} />}
    />
  );
}
