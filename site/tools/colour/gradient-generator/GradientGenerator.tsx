import { useState } from "react";
import { ErrorLine, NumberField, PrimaryButton, ToolSection } from "../../../frame/widgets";
import { ColorCellGrid } from "../ColorCellGrid";
import { ColorPicker } from "../ColorPicker";
import { INVALID_HEX_MESSAGE, usableHex } from "../colour";
import { GRADIENT_COUNT, gradientBackground, gradientColors, gradientCount } from "./gradient";

export default function GradientGenerator() {
  const [start, setStart] = useState("#6c63ff");
  const [end, setEnd] = useState("#f472b6");
  const [countText, setCountText] = useState("10");
  const [colors, setColors] = useState<string[]>();
  const [invalid, setInvalid] = useState(false);

  const changeStart = (value: string) => {
    setStart(value);
    setInvalid(false);
  };
  const changeEnd = (value: string) => {
    setEnd(value);
    setInvalid(false);
  };
  const generate = () => {
    const startHex = usableHex(start);
    const endHex = usableHex(end);
    // The last gradient stays while either text is no colour.
    setInvalid(startHex === undefined || endHex === undefined);
    if (startHex !== undefined && endHex !== undefined) setColors(gradientColors(startHex, endHex, gradientCount(countText)));
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Colors">
        <div className="gradient-pickers">
          <ColorPicker label="Start Color" value={start} onChange={changeStart} />
          <ColorPicker label="End Color" value={end} onChange={changeEnd} />
        </div>
      </ToolSection>
      <ToolSection label="Steps">
        <div className="gradient-count">
          <NumberField
            label="Number of colors"
            value={countText}
            onValueChange={setCountText}
            min={GRADIENT_COUNT.min}
            max={GRADIENT_COUNT.max}
            step={1}
          />
        </div>
      </ToolSection>
      <PrimaryButton onClick={generate}>Generate Gradient</PrimaryButton>
      {invalid && <ErrorLine>{INVALID_HEX_MESSAGE}</ErrorLine>}
      {colors !== undefined && (
        <ToolSection label="Result">
          <div className="gradient-strip" style={{ backgroundImage: gradientBackground(colors) }} />
          <ColorCellGrid colors={colors} />
        </ToolSection>
      )}
    </div>
  );
}
