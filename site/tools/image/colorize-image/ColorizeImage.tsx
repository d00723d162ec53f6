import { useState } from "react";
import { ToolSection } from "../../../frame/widgets";
import { ColourField, Slider } from "../filterControls";
import { ImageProcessingPanel } from "../ImageProcessingPanel";
import { parseHexChannels, rewritePixels } from "../pixels";
import { colorizePixels, DEFAULT_STRENGTH, DEFAULT_TINT } from "./colorizeImage";

export default function ColorizeImage() {
  const [tint, setTint] = useState(DEFAULT_TINT);
  const [strength, setStrength] = useState(DEFAULT_STRENGTH);
  return (
    <ImageProcessingPanel
      process={(_canvas, context) => rewritePixels(context, (pixels) => colorizePixels(pixels, parseHexChannels(tint), strength))}
      options={
        <ToolSection label="Options">
          <ColourField label="Tint Color" value={tint} onValueChange={setTint} />
          <div className="form-group">
            <span className="form-label">Strength</span>
            <Slider label="Strength" value={strength} min={0} max={100} unit="%" onValueChange={setStrength} />
          </div>
        </ToolSection>
      }
    />
  );
}
