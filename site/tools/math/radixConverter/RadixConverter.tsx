import { useState, type ComponentType } from "react";
import { PrimaryButton, ResultDisplay, TextInput, ToolSection } from "../../../frame/widgets";
import { ChoiceSection, ResultSection } from "../CalculatorFields";
import {
  convertRadix,
  directionOfMode,
  outputName,
  type RadixConversion,
  type RadixNotation,
} from "./radixConverter";

/** The page of one notation, as a tool page's default export. */
export function radixConverterPage(notation: RadixNotation): ComponentType {
  return function RadixConverterPage() {
    return <RadixConverter notation={notation} />;
  };
}

function RadixConverter({ notation }: { readonly notation: RadixNotation }) {
  const modes = [notation.modes.toRadix, notation.modes.fromRadix];
  const [modeValue, setModeValue] = useState(notation.modes.toRadix.value);
  const [input, setInput] = useState("");
  const [conversion, setConversion] = useState<RadixConversion>();
  const direction = directionOfMode(notation, modeValue);

  const changeMode = (value: string) => {
    setModeValue(value);
    setConversion(undefined);
  };

  return (
    <div className="tool-stack">
      <ChoiceSection label="Mode" options={modes} value={modeValue} onValueChange={changeMode} />
      <ToolSection label="Input">
        <TextInput
          monospace
          aria-label="Input"
          placeholder={notation.modes[direction].placeholder}
          value={input}
          onValueChange={setInput}
          spellCheck={false}
          autoComplete="off"
        />
      </ToolSection>
      <PrimaryButton onClick={() => setConversion(convertRadix(notation, direction, input))}>Convert</PrimaryButton>
      {conversion !== undefined && (
        <ResultSection formula={conversion.formula}>
          <ResultDisplay
            label={outputName(notation, direction)}
            className={conversion.failed ? "number-converter-error" : undefined}
          >
            {conversion.result}
          </ResultDisplay>
        </ResultSection>
      )}
    </div>
  );
}
