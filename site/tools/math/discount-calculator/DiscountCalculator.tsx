import { useState } from "react";
import { NumberField, ResultGrid, ResultItem, ToolSection, TwoColumnRow, type Choice } from "../../../frame/widgets";
import { ChoiceSection, ResultSection } from "../CalculatorFields";
import { computeDiscount, type DiscountMode } from "./discountCalculator";

const MODE_CHOICES: readonly Choice<DiscountMode>[] = [
  { value: "discount", label: "Calculate Final Price" },
  { value: "reverse", label: "Calculate Discount %" },
];

export default function DiscountCalculator() {
  const [mode, setMode] = useState<DiscountMode>("discount");
  const [priceText, setPriceText] = useState("");
  const [discountText, setDiscountText] = useState("");
  const [finalText, setFinalText] = useState("");
  const discount = computeDiscount({ mode, priceText, discountText, finalText });

  return (
    <div className="tool-stack">
      <ChoiceSection label="Calculation Mode" options={MODE_CHOICES} value={mode} onValueChange={setMode} />
      <ToolSection label="Input">
        <TwoColumnRow>
          <NumberField
            label="Original Price ($)"
            value={priceText}
            onValueChange={setPriceText}
            placeholder="e.g. 100.00"
            min={0}
            step={0.01}
          />
          {mode === "discount" ? (
            <NumberField
              label="Discount (%)"
              value={discountText}
              onValueChange={setDiscountText}
              placeholder="e.g. 20"
              max={100}
              step={0.01}
            />
          ) : (
            <NumberField
              label="Final Price ($)"
              value={finalText}
              onValueChange={setFinalText}
              placeholder="e.g. 80.00"
            />
          )}
        </TwoColumnRow>
      </ToolSection>
      {discount !== undefined && (
        <ResultSection formula={discount.formula}>
          <ResultGrid>
            <ResultItem label="Discount %">{discount.discountPercent}</ResultItem>
            <ResultItem label="Discount Amount">{discount.discountAmount}</ResultItem>
            <ResultItem label="Final Price">{discount.finalPrice}</ResultItem>
            <ResultItem label="You Save">{discount.youSave}</ResultItem>
          </ResultGrid>
        </ResultSection>
      )}
    </div>
  );
}
