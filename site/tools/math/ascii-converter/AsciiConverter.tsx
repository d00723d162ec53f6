import { useState } from "react";
import {
  ChoiceGroup,
  CopyButton,
  FieldGroup,
  PrimaryButton,
  ResultTextArea,
  TextArea,
  ToolSection,
} from "../../../frame/widgets";
import { ChoiceSection } from "../CalculatorFields";
import {
  ASCII_MODES,
  ASCII_PLACEHOLDERS,
  ASCII_SEPARATORS,
  convertAscii,
  type AsciiMode,
  type AsciiSeparator,
} from "./asciiConverter";

export default function AsciiConverter() {
  const [mode, setMode] = useState<AsciiMode>("toAscii");
  const [input, setInput] = useState("");
  const [separator, setSeparator] = useState<AsciiSeparator>("space");
  const [result, setResult] = useState("");

  const changeMode = (next: AsciiMode) => {
    setMode(next);
    setResult("");
  };

  return (
    <div className="tool-stack">
      <ChoiceSection label="Mode" options={ASCII_MODES} value={mode} onValueChange={changeMode} />
      <ToolSection label="Input">
        <TextArea
          monospace
          rows={4}
          aria-label="Input"
          placeholder={ASCII_PLACEHOLDERS[mode]}
          value={input}
          onValueChange={setInput}
          spellCheck={false}
        />
        <FieldGroup label="Separator" className="number-converter-separator">
          <ChoiceGroup options={ASCII_SEPARATORS} value={separator} onValueChange={setSeparator} />
        </FieldGroup>
      </ToolSection>
      <PrimaryButton onClick={() => setResult(convertAscii(input, mode, separator))}>Convert</PrimaryButton>
      <ToolSection label="Result" actions={<CopyButton text={result} />}>
        <ResultTextArea monospace rows={4} aria-label="Result" text={result} />
      </ToolSection>
    </div>
  );
}
