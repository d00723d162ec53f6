import { useState } from "react";
import { FieldGroup, PrimaryButton, TextInput, TextResultSection, ToolSection } from "../../../frame/widgets";
import { LabelledChoices } from "../LabelledChoices";
import {
  DEFAULT_RANDOM_TEXT_OPTIONS,
  RANDOM_TEXT_SOURCES,
  RANDOM_TEXT_TYPES,
  generateRandomText,
  type RandomTextOptions,
} from "./randomTextGenerator";

export default function RandomTextGenerator() {
  const [options, setOptions] = useState<RandomTextOptions>(DEFAULT_RANDOM_TEXT_OPTIONS);
  const [result, setResult] = useState<string>();
  const setOption = <Key extends keyof RandomTextOptions>(key: Key, value: RandomTextOptions[Key]) =>
    setOptions((current) => ({ ...current, [key]: value }));

  // A count that is no number generates nothing and leaves the last text.
  const generate = () => {
    const text = generateRandomText(options);
    if (text !== undefined) setResult(text);
  };

  return (
    <div className="text-tool">
      <ToolSection label="Options">
        <LabelledChoices
          label="Type"
          options={RANDOM_TEXT_TYPES}
          value={options.type}
          onValueChange={(type) => setOption("type", type)}
        />
        <LabelledChoices
          label="Source"
          options={RANDOM_TEXT_SOURCES}
          value={options.source}
          onValueChange={(source) => setOption("source", source)}
        />
        <FieldGroup label="Count" className="narrow-field">
          <TextInput
            type="number"
            min={1}
            max={100}
            value={options.countText}
            onValueChange={(text) => setOption("countText", text)}
          />
        </FieldGroup>
      </ToolSection>
      <PrimaryButton onClick={generate}>Generate</PrimaryButton>
      {result !== undefined && <TextResultSection text={result} rows={10} />}
    </div>
  );
}
