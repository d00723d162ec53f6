import { useState } from "react";
import { NumberField, ResultGrid, ResultItem, ResultLine, ToolSection, TwoColumnRow, type Choice } from "../../../frame/widgets";
import { ChoiceSection, ResultSection } from "../CalculatorFields";
import { computeMargin, type MarginMode } from "./marginCalculator";

const MODE_CHOICES: readonly Choice<MarginMode>[] = [
  { value: "calculate", label: "Calculate Margin from Prices" },
  { value: "findPrice", label: "Find Selling Price from Margin" },
];

export default function MarginCalculator() {
  const [mode, setMode] = useState<MarginMode>("calculate");
  const [costText, setCostText] = useState("");
  const [sellingText, setSellingText] = useState("");
  const [marginText, setMarginText] = useState("");
  const margin = computeMargin({ mode, costText, sellingText, marginText });

  return (
    <div className="tool-stack">
      <ChoiceSection label="Calculation Mode" options={MODE_CHOICES} value={mode} onValueChange={setMode} />
      <ToolSection label="Input">
        <TwoColumnRow>
          <NumberField
            label="Cost Price ($)"
            value={costText}
            onValueChange={setCostText}
            placeholder="e.g. 50.00"
            min={0}
            step={0.01}
          />
          {mode === "calculate" ? (
            <NumberField
              label="Selling Price ($)"
              value={sellingText}
              onValueChange={setSellingText}
              placeholder="e.g. 80.00"
            />
          ) : (
            <NumberField
              label="Target Margin (%)"
              value={marginText}
              onValueChange={setMarginText}
              placeholder="e.g. 30"
              max={99.99}
              step={0.01}
            />
          )}
        </TwoColumnRow>
      </ToolSection>
      {margin !== undefined && (
        <ResultSection>
          <ResultGrid>
            <ResultItem label="Cost Price">{margin.cost}</ResultItem>
            <ResultItem label="Selling Price">{margin.sellingPrice}</ResultItem>
            <ResultItem label="Profit">{margin.profit}</ResultItem>
            <ResultItem label="Profit Margin">{margin.margin}</ResultItem>
            <ResultItem label="Markup">{margin.markup}</ResultItem>
          </ResultGrid>
          <ResultLine>{margin.marginFormula}</ResultLine>
          <ResultLine>{margin.markupFormula}</ResultLine>
        </ResultSection>
      )}
    </div>
  );
}
