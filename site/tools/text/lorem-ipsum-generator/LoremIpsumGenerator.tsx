import { useState } from "react";
import {
  CheckOption,
  FieldGroup,
  PrimaryButton,
  ResultGrid,
  ResultItem,
  TextInput,
  TextResultSection,
  ToolSection,
  TwoColumnRow,
} from "../../../frame/widgets";
import { LabelledChoices } from "../LabelledChoices";
import {
  CLASSIC_OPENING_LABEL,
  DEFAULT_LOREM_OPTIONS,
  LOREM_FORMATS,
  generateLoremIpsum,
  type LoremOptions,
  type LoremResult,
} from "./loremIpsumGenerator";

export default function LoremIpsumGenerator() {
  const [options, setOptions] = useState<LoremOptions>(DEFAULT_LOREM_OPTIONS);
  const [result, setResult] = useState<LoremResult>();
  const setOption = <Key extends keyof LoremOptions>(key: Key, value: LoremOptions[Key]) =>
    setOptions((current) => ({ ...current, [key]: value }));

  return (
    <div className="text-tool">
      <ToolSection label="Options">
        <TwoColumnRow>
          <FieldGroup label="Paragraphs">
            <TextInput
              type="number"
              min={1}
              max={20}
              value={options.paragraphsText}
              onValueChange={(text) => setOption("paragraphsText", text)}
            />
          </FieldGroup>
          <FieldGroup label="Words per paragraph">
            <TextInput
              type="number"
              min={10}
              max={120}
              value={options.wordsPerParagraphText}
              onValueChange={(text) => setOption("wordsPerParagraphText", text)}
            />
          </FieldGroup>
        </TwoColumnRow>
        <LabelledChoices
          label="Output format"
          options={LOREM_FORMATS}
          value={options.format}
          onValueChange={(format) => setOption("format", format)}
        />
        <div className="check-options">
          <CheckOption
            checked={options.classicOpening}
            onCheckedChange={(checked) => setOption("classicOpening", checked)}
          >
            {CLASSIC_OPENING_LABEL}
          </CheckOption>
        </div>
      </ToolSection>
      <PrimaryButton onClick={() => setResult(generateLoremIpsum(options))}>Generate Lorem Ipsum</PrimaryButton>
      {result !== undefined && (
        <TextResultSection
          text={result.text}
          rows={12}
          summary={
            <ResultGrid>
              <ResultItem label="Paragraphs">{result.paragraphs}</ResultItem>
              <ResultItem label="Characters">{result.characters}</ResultItem>
            </ResultGrid>
          }
        />
      )}
    </div>
  );
}
