import { useMemo, useState } from "react";
import { TextInputSection, TextResultSection, useLiveInput } from "../../../frame/widgets";
import { singleStyleForm } from "./stylePages";
import { applyFixedConversion, type FixedConversion } from "./unicodeStyles";

/** The workspace of a single-style page: the text converted live by one conversion. */
export function StyleConverter({ conversion }: { readonly conversion: FixedConversion }) {
  const [input, setInput] = useState("");
  const liveInput = useLiveInput(input);
  const result = useMemo(() => applyFixedConversion(conversion, liveInput), [conversion, liveInput]);

  return (
    <div className="text-tool">
      <StyleInputSection value={input} onValueChange={setInput} />
      {result !== "" && <StyleResultSection text={result} />}
    </div>
  );
}

interface StyleInputSectionProps {
  readonly value: string;
  readonly onValueChange: (value: string) => void;
}

export function StyleInputSection({ value, onValueChange }: StyleInputSectionProps) {
  return (
    <TextInputSection
      label={singleStyleForm.inputHeading}
      rows={singleStyleForm.inputRows}
      placeholder={singleStyleForm.placeholder}
      value={value}
      onValueChange={onValueChange}
    />
  );
}

export function StyleResultSection({ text }: { readonly text: string }) {
  return (
    <TextResultSection
      text={text}
      rows={singleStyleForm.resultRows}
      label={singleStyleForm.resultHeading}
      copyLabel={singleStyleForm.copyLabel}
    />
  );
}
