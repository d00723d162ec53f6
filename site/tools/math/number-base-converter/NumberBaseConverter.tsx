import { useState } from "react";
import {
  FieldGroup,
  PrimaryButton,
  ResultDisplay,
  ResultGrid,
  ResultItem,
  Select,
  TextInput,
  ToolSection,
  TwoColumnRow,
} from "../../../frame/widgets";
import { ResultSection } from "../CalculatorFields";
import {
  BASE_OPTIONS,
  DEFAULT_FROM_BASE,
  DEFAULT_TO_BASE,
  baseLabel,
  convertBase,
  type BaseConversion,
} from "./numberBaseConverter";

export default function NumberBaseConverter() {
  const [number, setNumber] = useState("");
  const [fromBase, setFromBase] = useState(DEFAULT_FROM_BASE);
  const [toBase, setToBase] = useState(DEFAULT_TO_BASE);
  const [conversion, setConversion] = useState<BaseConversion>();

  return (
    <div className="tool-stack">
      <ToolSection label="Input">
        <FieldGroup label="Number">
          <TextInput
            monospace
            placeholder="Enter a number..."
            value={number}
            onValueChange={setNumber}
            spellCheck={false}
            autoComplete="off"
          />
        </FieldGroup>
        <TwoColumnRow>
          <FieldGroup label="From base">
            <Select value={fromBase} options={BASE_OPTIONS} onValueChange={setFromBase} />
          </FieldGroup>
          <FieldGroup label="To base">
            <Select value={toBase} options={BASE_OPTIONS} onValueChange={setToBase} />
          </FieldGroup>
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton onClick={() => setConversion(convertBase(number, fromBase, toBase))}>Convert</PrimaryButton>
      {conversion !== undefined && (
        <ResultSection>
          <ResultDisplay label={baseLabel(toBase)} className={conversion.failed ? "number-converter-error" : undefined}>
            {conversion.result}
          </ResultDisplay>
          {conversion.cells.length > 0 && (
            <ResultGrid className="number-converter-bases">
              {conversion.cells.map((cell) => (
                <ResultItem key={cell.label} label={cell.label}>
                  {cell.value}
                </ResultItem>
              ))}
            </ResultGrid>
          )}
        </ResultSection>
      )}
    </div>
  );
}
