import { useState } from "react";
import { ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { ColourField } from "../filterControls";
import { ImageProcessingPanel } from "../ImageProcessingPanel";
import { parseHexChannels, rewritePixels } from "../pixels";
import { DEFAULT_HIGHLIGHT, DEFAULT_SHADOW, duotonePixels } from "./duotoneEffect";

export default function DuotoneEffect() {
  const [shadow, setShadow] = useState(DEFAULT_SHADOW);
  const [highlight, setHighlight] = useState(DEFAULT_HIGHLIGHT);
  return (
    <ImageProcessingPanel
      process={(_canvas, context) =>
        rewritePixels(context, (pixels) => duotonePixels(pixels, parseHexChannels(shadow), parseHexChannels(highlight)))
      }
      options={
        <ToolSection label="Colors">
          <TwoColumnRow>
            <ColourField label="Shadow Color" value={shadow} onValueChange={setShadow} />
            <ColourField label="Highlight Color" value={highlight} onValueChange={setHighlight} />
          </TwoColumnRow>
        </ToolSection>
      }
    />
  );
}
