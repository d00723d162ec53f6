import { useState } from "react";
import {
  CheckOption,
  ChoiceGroup,
  CopyButton,
  FieldGroup,
  NumberField,
  PrimaryButton,
  ResultTextArea,
  ToolSection,
  TwoColumnRow,
} from "../../../frame/widgets";
import { generateNumbers, NUMBER_KINDS, NUMBER_LAYOUTS, type NumberKind, type NumberLayout } from "./randomNumbers";

export default function RandomNumberGenerator() {
  const [minimum, setMinimum] = useState("1");
  const [maximum, setMaximum] = useState("100");
  const [quantity, setQuantity] = useState("1");
  const [kind, setKind] = useState<NumberKind>("integers");
  const [decimalPlaces, setDecimalPlaces] = useState("2");
  const [allowDuplicates, setAllowDuplicates] = useState(true);
  const [sortResult, setSortResult] = useState(false);
  const [layout, setLayout] = useState<NumberLayout>("lines");
  const [numbers, setNumbers] = useState<string>();

  // Bounds that allow no number leave the previous result.
  const generate = () => {
    const generated = generateNumbers({ minimum, maximum, quantity, kind, decimalPlaces, allowDuplicates, sortResult, layout });
    if (generated !== undefined) setNumbers(generated);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Range">
        <TwoColumnRow>
          <NumberField label="Minimum" value={minimum} onValueChange={setMinimum} />
          <NumberField label="Maximum" value={maximum} onValueChange={setMaximum} />
          <NumberField label="Quantity" value={quantity} onValueChange={setQuantity} min={1} max={10_000} step={1} />
        </TwoColumnRow>
      </ToolSection>
      <ToolSection label="Options">
        <FieldGroup label="Type">
          <ChoiceGroup options={NUMBER_KINDS} value={kind} onValueChange={setKind} />
        </FieldGroup>
        {kind === "decimals" && (
          <div className="random-value-narrow">
            <NumberField label="Decimal places" value={decimalPlaces} onValueChange={setDecimalPlaces} min={1} max={10} step={1} />
          </div>
        )}
        <div className="random-value-checks">
          <CheckOption checked={allowDuplicates} onCheckedChange={setAllowDuplicates}>
            {" Allow duplicates"}
          </CheckOption>
          <CheckOption checked={sortResult} onCheckedChange={setSortResult}>
            {" Sort result"}
          </CheckOption>
        </div>
        <FieldGroup label="Display">
          <ChoiceGroup options={NUMBER_LAYOUTS} value={layout} onValueChange={setLayout} />
        </FieldGroup>
      </ToolSection>
      <PrimaryButton onClick={generate}>Generate</PrimaryButton>
      {numbers !== undefined && (
        <ToolSection label="Result" actions={<CopyButton text={numbers} />}>
          <ResultTextArea rows={8} monospace aria-label="Result" text={numbers} />
        </ToolSection>
      )}
    </div>
  );
}
