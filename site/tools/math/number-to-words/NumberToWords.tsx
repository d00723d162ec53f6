import { useState } from "react";
import { CopyButton, PrimaryButton, ResultDisplay, TextInput, ToolSection } from "../../../frame/widgets";
import { capitaliseWords, numberToWords, type NumberInWords } from "./numberToWords";

export default function NumberToWords() {
  const [input, setInput] = useState("");
  const [conversion, setConversion] = useState<NumberInWords>();
  const convert = () => setConversion(numberToWords(input));

  return (
    <div className="tool-stack">
      <ToolSection label="Enter a Number">
        <TextInput
          monospace
          aria-label="Enter a Number"
          placeholder="e.g. 1234, -56.78, 1000000"
          value={input}
          onValueChange={setInput}
          onKeyDown={(event) => event.key === "Enter" && !event.nativeEvent.isComposing && convert()}
          spellCheck={false}
          autoComplete="off"
        />
      </ToolSection>
      <PrimaryButton onClick={convert}>Convert to Words</PrimaryButton>
      {conversion !== undefined && (
        <ToolSection label="Result" actions={<CopyButton text={conversion.text} />}>
          <ResultDisplay className={conversion.converted ? "number-converter-words" : "number-converter-error"}>
            {conversion.converted ? capitaliseWords(conversion.text) : conversion.text}
          </ResultDisplay>
        </ToolSection>
      )}
    </div>
  );
}
