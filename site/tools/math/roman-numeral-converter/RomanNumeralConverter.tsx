import { useState } from "react";
import { ChoiceGroup, PrimaryButton, ResultLine, TextInput, ToolSection, type Choice } from "../../../frame/widgets";
import { ResultSection } from "../CalculatorFields";
import { decimalToRoman, romanToDecimal } from "./romanNumerals";

type Mode = "toRoman" | "fromRoman";

const MODES: readonly Choice<Mode>[] = [
  { value: "toRoman", label: "Decimal → Roman" },
  { value: "fromRoman", label: "Roman → Decimal" },
];

export default function RomanNumeralConverter() {
  const [mode, setMode] = useState<Mode>("toRoman");
  const [input, setInput] = useState("");
  const [result, setResult] = useState<string>();

  const chooseMode = (chosen: Mode) => {
    setMode(chosen);
    setResult(undefined);
  };

  const convert = () => {
    const converted = mode === "toRoman" ? decimalToRoman(input) : romanToDecimal(input);
    if (converted !== undefined) setResult(converted);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Mode">
        <ChoiceGroup options={MODES} value={mode} onValueChange={chooseMode} label="Mode" />
      </ToolSection>
      <ToolSection label="Input">
        <TextInput
          type={mode === "toRoman" ? "number" : "text"}
          value={input}
          onValueChange={setInput}
          placeholder={mode === "toRoman" ? "Enter decimal (1-3999)" : "Enter Roman numeral (e.g. XIV)"}
          aria-label="Input"
          spellCheck={false}
          onKeyDown={(event) => event.key === "Enter" && convert()}
        />
      </ToolSection>
      <PrimaryButton onClick={convert}>Convert</PrimaryButton>
      {result !== undefined && (
        <ResultSection>
          <ResultLine variant="result" className="number-theory-conversion">
            {result}
          </ResultLine>
        </ResultSection>
      )}
    </div>
  );
}
