import { useMemo, useState } from "react";
import { SecondaryButton, SliderField, ToolSection, useLiveInput } from "../../../frame/widgets";
import { StyleInputSection, StyleResultSection } from "./StyleConverter";
import { intensityControl } from "./stylePages";
import {
  applyRandomConversion,
  defaultIntensity,
  maximumIntensity,
  minimumIntensity,
  type RandomConversion,
} from "./unicodeStyles";

/** The workspace of the zalgo and glitch pages: random marks drawn anew on every change. */
export function RandomEffect({ effect }: { readonly effect: RandomConversion }) {
  const [input, setInput] = useState("");
  const [intensity, setIntensity] = useState(defaultIntensity);
  // Each press of "Regenerate" asks for a new draw of the same text and intensity.
  const [draw, setDraw] = useState(0);
  const liveInput = useLiveInput(input);
  const result = useMemo(
    () => applyRandomConversion(effect, liveInput, intensity),
    // `draw` is not read: it is a dependency so that pressing "Regenerate" draws anew.
    [effect, liveInput, intensity, draw],
  );

  return (
    <div className="text-tool">
      <StyleInputSection value={input} onValueChange={setInput} />
      <ToolSection className="intensity-section">
        <SliderField
          label={`${intensityControl.headingPrefix}${intensity}`}
          value={intensity}
          min={minimumIntensity}
          max={maximumIntensity}
          onValueChange={setIntensity}
        />
        <SecondaryButton onClick={() => setDraw((count) => count + 1)}>{intensityControl.regenerateLabel}</SecondaryButton>
      </ToolSection>
      {result !== "" && <StyleResultSection text={result} />}
    </div>
  );
}
