import { memo, useState } from "react";
import { PrimaryButton, TextInputSection, TextResultSection, ToolSection } from "../../../frame/widgets";
import { LabelledChoices } from "../LabelledChoices";
import {
  DEFAULT_MORSE_DIRECTION,
  MORSE_DIRECTIONS,
  MORSE_REFERENCE,
  convertMorse,
  type MorseDirection,
} from "./morseCodeConverter";

interface Conversion {
  readonly text: string;
  readonly direction: MorseDirection;
}

export default function MorseCodeConverter() {
  const [direction, setDirection] = useState<MorseDirection>(DEFAULT_MORSE_DIRECTION);
  const [input, setInput] = useState("");
  const [conversion, setConversion] = useState<Conversion>();
  const placeholder = MORSE_DIRECTIONS.find((choice) => choice.value === direction)?.placeholder ?? "";

  return (
    <div className="text-tool">
      <ToolSection>
        <LabelledChoices label="Direction" options={MORSE_DIRECTIONS} value={direction} onValueChange={setDirection} />
      </ToolSection>
      <TextInputSection label="Input" rows={6} placeholder={placeholder} value={input} onValueChange={setInput} />
      <PrimaryButton onClick={() => setConversion({ text: convertMorse(input, direction), direction })}>
        Convert
      </PrimaryButton>
      {conversion !== undefined && (
        // Morse is shown in letter-spaced type.
        <div className={conversion.direction === "text-to-morse" ? "morse-result" : undefined}>
          <TextResultSection text={conversion.text} rows={6} monospace={conversion.direction === "text-to-morse"} />
        </div>
      )}
      <MorseReferenceSection />
    </div>
  );
}

const MorseReferenceSection = memo(function MorseReferenceSection() {
  return (
    <ToolSection label="Morse Code Reference">
      <dl className="morse-reference">
        {MORSE_REFERENCE.map(([character, code]) => (
          <div key={character} className="morse-reference-entry">
            <dt>{character}</dt>
            <dd>{code}</dd>
          </div>
        ))}
      </dl>
    </ToolSection>
  );
});
