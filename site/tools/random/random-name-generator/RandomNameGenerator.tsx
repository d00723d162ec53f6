import { useState } from "react";
import { ChoiceGroup, CopyButton, NumberField, PrimaryButton, ToolSection } from "../../../frame/widgets";
import { generateNames, NAME_GENDERS, type NameGender } from "./randomNames";

export default function RandomNameGenerator() {
  const [count, setCount] = useState("10");
  const [gender, setGender] = useState<NameGender>("any");
  const [names, setNames] = useState<string[]>();

  return (
    <div className="tool-stack">
      <ToolSection label="Options">
        <div className="random-value-narrow">
          <NumberField label="How many names" value={count} onValueChange={setCount} min={1} max={500} step={1} />
        </div>
        <ChoiceGroup label="Gender" options={NAME_GENDERS} value={gender} onValueChange={setGender} />
      </ToolSection>
      <PrimaryButton onClick={() => setNames(generateNames({ count, gender }))}>🎲 Generate Names</PrimaryButton>
      {names !== undefined && (
        <ToolSection
          label={`Generated Names (${names.length})`}
          actions={
            <>
              <CopyButton text={names.join("\n")}>Copy All</CopyButton>
              <CopyButton text={names.join(", ")}>Copy as CSV</CopyButton>
            </>
          }
        >
          <ol className="random-value-names">
            {names.map((name, index) => (
              // Names can repeat, so the card's place is its key.
              <li key={index} className="random-value-name">
                <span className="random-value-name-text">{name}</span>
                <span className="random-value-name-number">{index + 1}</span>
              </li>
            ))}
          </ol>
        </ToolSection>
      )}
    </div>
  );
}
