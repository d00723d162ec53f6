import { NumberField, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { DecimalPlacesField } from "../CalculatorFields";
import type { PointTexts } from "./points";

interface PointPanelsProps {
  readonly texts: PointTexts;
  readonly onTextChange: (field: keyof PointTexts, text: string) => void;
  readonly decimals: number;
  readonly onDecimalsChange: (decimals: number) => void;
  /** Pressing Enter in a coordinate field. */
  readonly onEnter: () => void;
}

/** "Point 1" with X₁ and Y₁, "Point 2" with X₂, Y₂ and the decimals. */
export function PointPanels({ texts, onTextChange, decimals, onDecimalsChange, onEnter }: PointPanelsProps) {
  const field = (name: keyof PointTexts, label: string) => (
    <NumberField
      label={label}
      value={texts[name]}
      onValueChange={(text) => onTextChange(name, text)}
      onEnter={onEnter}
    />
  );
  return (
    <>
      <ToolSection label="Point 1">
        <TwoColumnRow className="geometry-point-row">
          {field("x1", "X₁")}
          {field("y1", "Y₁")}
        </TwoColumnRow>
      </ToolSection>
      <ToolSection label="Point 2">
        <TwoColumnRow className="geometry-point-row">
          {field("x2", "X₂")}
          {field("y2", "Y₂")}
          <DecimalPlacesField value={decimals} onValueChange={onDecimalsChange} />
        </TwoColumnRow>
      </ToolSection>
    </>
  );
}
