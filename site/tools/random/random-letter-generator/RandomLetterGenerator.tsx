import { useState } from "react";
import { ChoiceGroup, CopyButton, FieldGroup, NumberField, PrimaryButton, ResultTextArea, ToolSection } from "../../../frame/widgets";
import {
  generateLetters,
  LETTER_CASES,
  LETTER_SEPARATORS,
  LETTER_SET_CHOICES,
  type LetterCase,
  type LetterSeparator,
  type LetterSetName,
} from "./randomLetters";

export default function RandomLetterGenerator() {
  const [count, setCount] = useState("1");
  const [letterCase, setLetterCase] = useState<LetterCase>("upper");
  const [letters, setLetters] = useState<LetterSetName>("all");
  const [separator, setSeparator] = useState<LetterSeparator>("none");
  const [result, setResult] = useState<string>();

  return (
    <div className="tool-stack">
      <ToolSection label="Options">
        <div className="random-value-narrow">
          <NumberField label="Count (1–100)" value={count} onValueChange={setCount} min={1} max={100} step={1} />
        </div>
        <FieldGroup label="Case">
          <ChoiceGroup options={LETTER_CASES} value={letterCase} onValueChange={setLetterCase} />
        </FieldGroup>
        <FieldGroup label="Letters">
          <ChoiceGroup options={LETTER_SET_CHOICES} value={letters} onValueChange={setLetters} />
        </FieldGroup>
        <FieldGroup label="Separator">
          <ChoiceGroup options={LETTER_SEPARATORS} value={separator} onValueChange={setSeparator} />
        </FieldGroup>
      </ToolSection>
      <PrimaryButton onClick={() => setResult(generateLetters({ count, letterCase, letters, separator }))}>Generate</PrimaryButton>
      {result !== undefined && (
        <ToolSection label="Result" actions={<CopyButton text={result} />}>
          <ResultTextArea rows={6} className="random-value-letters" aria-label="Result" text={result} />
        </ToolSection>
      )}
    </div>
  );
}
