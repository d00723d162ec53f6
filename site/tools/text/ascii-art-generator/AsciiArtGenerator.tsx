import { useState } from "react";
import { CopyButton, FieldGroup, SliderField, TextInput, ToolSection } from "../../../frame/widgets";
import { LabelledChoices } from "../LabelledChoices";
import {
  DEFAULT_FILL_CHARACTER,
  DEFAULT_LETTER_SPACING,
  FILL_CHARACTERS,
  LETTER_SPACING_RANGE,
  MAX_INPUT_LENGTH,
  LETTER_SPACING_LABEL_PREFIX,
  renderAsciiArt,
} from "./asciiArtGenerator";

export default function AsciiArtGenerator() {
  const [input, setInput] = useState("");
  const [fillCharacter, setFillCharacter] = useState(DEFAULT_FILL_CHARACTER);
  const [letterSpacing, setLetterSpacing] = useState(DEFAULT_LETTER_SPACING);
  const art = renderAsciiArt(input, fillCharacter, letterSpacing);

  return (
    <div className="text-tool">
      <ToolSection>
        <FieldGroup label="Input Text">
          <TextInput
            value={input}
            maxLength={MAX_INPUT_LENGTH}
            placeholder="Type something (e.g. HELLO)"
            onValueChange={setInput}
            spellCheck={false}
          />
        </FieldGroup>
        <LabelledChoices
          label="Fill Character"
          options={FILL_CHARACTERS}
          value={fillCharacter}
          onValueChange={setFillCharacter}
        />
        <SliderField
          label={`${LETTER_SPACING_LABEL_PREFIX}${letterSpacing}`}
          value={letterSpacing}
          min={LETTER_SPACING_RANGE.min}
          max={LETTER_SPACING_RANGE.max}
          onValueChange={setLetterSpacing}
        />
      </ToolSection>
      {art !== undefined && (
        <ToolSection label="Result" actions={<CopyButton text={art} showCopied />}>
          <pre className="ascii-art" tabIndex={0} aria-label="ASCII art">
            {art}
          </pre>
        </ToolSection>
      )}
    </div>
  );
}
