import { useState } from "react";
import { ChoiceGroup, FieldGroup, NumberField, PrimaryButton, ResultGrid, ResultItem, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { parseFloating } from "../../kits/numbers";
import { DecimalPlacesField, ResultSection } from "../CalculatorFields";
import { trigonometryCells, type AngleUnit, type TrigonometryCell } from "./trigonometry";

const UNIT_CHOICES = [
  { value: "degrees", label: "Degrees" },
  { value: "radians", label: "Radians" },
] as const;

export default function TrigonometryCalculator() {
  const [angleText, setAngleText] = useState("");
  const [unit, setUnit] = useState<AngleUnit>("degrees");
  const [decimals, setDecimals] = useState(6);
  const [cells, setCells] = useState<TrigonometryCell[]>();

  const calculate = () => {
    const angle = parseFloating(angleText);
    if (angle !== undefined) setCells(trigonometryCells(angle, unit, decimals));
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Input">
        <TwoColumnRow className="geometry-angle-row">
          <NumberField label="Angle" value={angleText} onValueChange={setAngleText} onEnter={calculate} />
          <FieldGroup label="Unit">
            <ChoiceGroup options={UNIT_CHOICES} value={unit} onValueChange={setUnit} />
          </FieldGroup>
          <DecimalPlacesField value={decimals} onValueChange={setDecimals} />
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton onClick={calculate}>Calculate</PrimaryButton>
      {cells !== undefined && (
        <ResultSection>
          <ResultGrid>
            {cells.map((cell) => (
              <ResultItem key={cell.label} label={cell.label}>
                {cell.valueText}
              </ResultItem>
            ))}
          </ResultGrid>
        </ResultSection>
      )}
    </div>
  );
}
