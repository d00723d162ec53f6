import { useState } from "react";
import { NumberField, PrimaryButton, ToolSection } from "../../../frame/widgets";
import { ColorCellGrid } from "../ColorCellGrid";
import { ColorDetails } from "../ColorDetails";
import { RANDOM_COLOR_COUNT, randomColors } from "./randomColors";

export default function RandomColorGenerator() {
  const [countText, setCountText] = useState("6");
  const [colors, setColors] = useState<string[]>();

  return (
    <div className="tool-stack">
      <ToolSection label="Options">
        <div className="random-colour-count">
          <NumberField
            label="Number of colors"
            value={countText}
            onValueChange={setCountText}
            min={RANDOM_COLOR_COUNT.min}
            max={RANDOM_COLOR_COUNT.max}
            step={1}
          />
        </div>
      </ToolSection>
      <PrimaryButton onClick={() => setColors(randomColors(countText))}>Generate Colors</PrimaryButton>
      {colors !== undefined && (
        <ToolSection label="Generated Colors">
          <ColorCellGrid colors={colors} />
          {colors.length === 1 && (
            <div className="random-colour-details">
              <ColorDetails hex={colors[0]!} />
            </div>
          )}
        </ToolSection>
      )}
    </div>
  );
}
