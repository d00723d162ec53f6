import { useState } from "react";
import { NumberField, PrimaryButton, ResultDisplay, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { parseFloating } from "../../kits/numbers";
import { ChoiceSection, DecimalPlacesField, ResultSection } from "../CalculatorFields";
import { convertAngle, MODE_TEXTS, type ConversionMode } from "./angleConversion";

const MODE_CHOICES = [
  { value: "toDeg", label: "Radians → Degrees" },
  { value: "toRad", label: "Degrees → Radians" },
] as const;

export default function RadiansDegreesConverter() {
  const [mode, setMode] = useState<ConversionMode>("toDeg");
  const [valueText, setValueText] = useState("");
  const [decimals, setDecimals] = useState(6);
  // The number of the last conversion; its label and suffix follow the mode chosen now.
  const [resultText, setResultText] = useState<string>();
  const texts = MODE_TEXTS[mode];

  const convert = () => {
    const value = parseFloating(valueText);
    if (value !== undefined) setResultText(convertAngle(mode, value, decimals));
  };

  return (
    <div className="tool-stack">
      <ChoiceSection label="Mode" options={MODE_CHOICES} value={mode} onValueChange={setMode} />
      <ToolSection label="Input">
        <TwoColumnRow>
          <NumberField label={texts.input} value={valueText} onValueChange={setValueText} onEnter={convert} />
          <DecimalPlacesField value={decimals} onValueChange={setDecimals} />
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton onClick={convert}>Convert</PrimaryButton>
      {resultText !== undefined && (
        <ResultSection>
          <ResultDisplay label={texts.output}>
            {resultText}
            {texts.suffix}
          </ResultDisplay>
        </ResultSection>
      )}
    </div>
  );
}
