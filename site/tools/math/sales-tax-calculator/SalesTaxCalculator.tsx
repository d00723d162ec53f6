import { useState } from "react";
import { NumberField, ResultGrid, ResultItem, ToolSection, TwoColumnRow, type Choice } from "../../../frame/widgets";
import { ChoiceSection, ResultSection } from "../CalculatorFields";
import { computeSalesTax, type TaxMode } from "./salesTaxCalculator";

const MODE_CHOICES: readonly Choice<TaxMode>[] = [
  { value: "add", label: "Add Tax to Price" },
  { value: "extract", label: "Extract Tax from Price" },
];

export default function SalesTaxCalculator() {
  const [mode, setMode] = useState<TaxMode>("add");
  const [priceText, setPriceText] = useState("");
  const [rateText, setRateText] = useState("10");
  const tax = computeSalesTax({ mode, priceText, rateText });

  return (
    <div className="tool-stack">
      <ChoiceSection label="Tax Mode" options={MODE_CHOICES} value={mode} onValueChange={setMode} />
      <ToolSection label="Input">
        <TwoColumnRow>
          <NumberField
            label={mode === "add" ? "Price Before Tax ($)" : "Total Price Including Tax ($)"}
            value={priceText}
            onValueChange={setPriceText}
            placeholder="e.g. 100.00"
            min={0}
            step={0.01}
          />
          <NumberField label="Tax Rate (%)" value={rateText} onValueChange={setRateText} placeholder="e.g. 10" />
        </TwoColumnRow>
      </ToolSection>
      {tax !== undefined && (
        <ResultSection formula={tax.formula}>
          <ResultGrid>
            <ResultItem label="Price Before Tax">{tax.priceBeforeTax}</ResultItem>
            <ResultItem label="Tax Rate">{tax.taxRate}</ResultItem>
            <ResultItem label="Tax Amount">{tax.taxAmount}</ResultItem>
            <ResultItem label="Total Price">{tax.totalPrice}</ResultItem>
          </ResultGrid>
        </ResultSection>
      )}
    </div>
  );
}
