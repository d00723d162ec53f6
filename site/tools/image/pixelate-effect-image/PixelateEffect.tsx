import { useState } from "react";
import { SliderSection } from "../filterControls";
import { ImageProcessingPanel, type ProcessImage } from "../ImageProcessingPanel";
import { DEFAULT_BLOCK_SIZE, reducedSize } from "./pixelateEffect";

function pixelate(blockSize: number): ProcessImage {
  return (canvas, context, image) => {
    const small = document.createElement("canvas");
    Object.assign(small, reducedSize(canvas.width, canvas.height, blockSize));
    small.getContext("2d")?.drawImage(image, 0, 0, small.width, small.height);
    context.imageSmoothingEnabled = false;
    context.clearRect(0, 0, canvas.width, canvas.height);
    context.drawImage(small, 0, 0, canvas.width, canvas.height);
  };
}

export default function PixelateEffect() {
  const [blockSize, setBlockSize] = useState(DEFAULT_BLOCK_SIZE);
  return (
    <ImageProcessingPanel
      process={pixelate(blockSize)}
      options={<SliderSection label="Block Size" value={blockSize} min={2} max={50} unit="px" onValueChange={setBlockSize} />}
    />
  );
}
