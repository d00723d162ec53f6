import { useState } from "react";
import { NumberField, PrimaryButton, ResultDisplay, Select, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { DecimalPlacesField, ResultSection } from "../CalculatorFields";
import { shapeResult, slotCount, type Shape, type ShapeResult } from "./shapeTable";

interface ShapeCalculatorProps {
  /** "Area", "Volume" or "Perimeter": the start of the result's label. */
  readonly quantity: string;
  readonly shapes: readonly Shape[];
  readonly buttonLabel: string;
}

const DEFAULT_DECIMALS = 4;

/** A shape select, the chosen shape's fields and the measure it computes. */
export function ShapeCalculator({ quantity, shapes, buttonLabel }: ShapeCalculatorProps) {
  const [shapeIndex, setShapeIndex] = useState(0);
  // One text per position, kept across shapes: a shape reads the first slots it needs.
  const [slotTexts, setSlotTexts] = useState<readonly string[]>(() => Array<string>(slotCount(shapes)).fill(""));
  const [decimals, setDecimals] = useState(DEFAULT_DECIMALS);
  const [result, setResult] = useState<ShapeResult>();
  const shape = shapes[shapeIndex]!;
  const shapeOptions = shapes.map((option, index) => ({ value: index, label: option.name }));

  const calculate = () => {
    const computed = shapeResult(quantity, shape, slotTexts, decimals);
    if (computed !== undefined) setResult(computed);
  };

  const setSlot = (index: number, text: string) =>
    setSlotTexts((current) => current.map((slot, slotIndex) => (slotIndex === index ? text : slot)));

  return (
    <div className="tool-stack">
      <ToolSection label="Shape">
        <Select
          aria-label="Shape"
          value={shapeIndex}
          options={shapeOptions}
          onValueChange={(index) => {
            setShapeIndex(index);
            setResult(undefined);
          }}
        />
      </ToolSection>

      <ToolSection label="Dimensions">
        <TwoColumnRow>
          {shape.fieldLabels.map((fieldLabel, index) => (
            <NumberField
              key={index}
              label={fieldLabel}
              value={slotTexts[index]!}
              onValueChange={(text) => setSlot(index, text)}
              onEnter={calculate}
            />
          ))}
          <DecimalPlacesField value={decimals} onValueChange={setDecimals} />
        </TwoColumnRow>
      </ToolSection>

      <PrimaryButton onClick={calculate}>{buttonLabel}</PrimaryButton>

      {result !== undefined && (
        <ResultSection formula={result.formulaLine}>
          <ResultDisplay label={result.label}>{result.valueText}</ResultDisplay>
        </ResultSection>
      )}
    </div>
  );
}
