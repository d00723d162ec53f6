import { useState } from "react";
import { SliderSection } from "../filterControls";
import { ImageProcessingPanel } from "../ImageProcessingPanel";
import { rewritePixels } from "../pixels";
import { DEFAULT_SHARPEN_AMOUNT, sharpenPixels } from "./sharpenImage";

export default function SharpenImage() {
  const [amount, setAmount] = useState(DEFAULT_SHARPEN_AMOUNT);
  return (
    <ImageProcessingPanel
      process={(_canvas, context) =>
        rewritePixels(context, (pixels, width, height) => pixels.set(sharpenPixels(pixels, width, height, amount)))
      }
      options={<SliderSection label="Amount" value={amount} min={1} max={100} unit="%" onValueChange={setAmount} />}
    />
  );
}
