import { useState } from "react";
import {
  ChoiceGroup,
  CopyButton,
  FieldGroup,
  NumberField,
  PrimaryButton,
  ResultTextArea,
  TextInput,
  ToolSection,
  TwoColumnRow,
} from "../../../frame/widgets";
import { CHARACTER_SET_CHOICES, generateStrings, type CharacterSetName } from "./randomStrings";

export default function RandomStringGenerator() {
  const [set, setSet] = useState<CharacterSetName>("alphanumeric");
  const [customCharacters, setCustomCharacters] = useState("");
  const [length, setLength] = useState("32");
  const [quantity, setQuantity] = useState("5");
  const [strings, setStrings] = useState<string>();

  // An empty custom set leaves the previous result.
  const generate = () => {
    const generated = generateStrings({ set, customCharacters, length, quantity });
    if (generated !== undefined) setStrings(generated.join("\n"));
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Character Set">
        <ChoiceGroup label="Character Set" options={CHARACTER_SET_CHOICES} value={set} onValueChange={setSet} />
        {set === "custom" && (
          <FieldGroup label="Custom characters" className="random-value-custom">
            <TextInput
              monospace
              placeholder="Enter characters to use..."
              value={customCharacters}
              onValueChange={setCustomCharacters}
              spellCheck={false}
            />
          </FieldGroup>
        )}
      </ToolSection>
      <ToolSection label="Options">
        <TwoColumnRow>
          <NumberField label="Length" value={length} onValueChange={setLength} min={1} max={1_000} step={1} />
          <NumberField label="Quantity" value={quantity} onValueChange={setQuantity} min={1} max={100} step={1} />
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton onClick={generate}>Generate</PrimaryButton>
      {strings !== undefined && (
        <ToolSection label="Result" actions={<CopyButton text={strings}>Copy All</CopyButton>}>
          <ResultTextArea rows={8} monospace aria-label="Result" text={strings} />
        </ToolSection>
      )}
    </div>
  );
}
