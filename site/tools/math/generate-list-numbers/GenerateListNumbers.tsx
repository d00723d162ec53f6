import { useState } from "react";
import { ChoiceGroup, CopyButton, FieldGroup, NumberField, PrimaryButton, ResultTextArea, TextInput, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { generateList, LIST_SEPARATORS, type ListSeparator } from "./generateListNumbers";

export default function GenerateListNumbers() {
  const [start, setStart] = useState("1");
  const [end, setEnd] = useState("100");
  const [step, setStep] = useState("1");
  const [separator, setSeparator] = useState<ListSeparator>("newline");
  const [prefix, setPrefix] = useState("");
  const [suffix, setSuffix] = useState("");
  const [list, setList] = useState<string>();

  const generate = () => {
    const generated = generateList({ start, end, step, separator, prefix, suffix });
    if (generated !== undefined) setList(generated);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Range">
        <TwoColumnRow>
          <NumberField label="Start" value={start} onValueChange={setStart} />
          <NumberField label="End" value={end} onValueChange={setEnd} />
          <NumberField label="Step" value={step} onValueChange={setStep} />
        </TwoColumnRow>
      </ToolSection>
      <ToolSection label="Formatting">
        <FieldGroup label="Separator" className="number-converter-separator">
          <ChoiceGroup options={LIST_SEPARATORS} value={separator} onValueChange={setSeparator} />
        </FieldGroup>
        <TwoColumnRow>
          <FieldGroup label="Prefix per number">
            <TextInput placeholder='e.g. "item_"' value={prefix} onValueChange={setPrefix} spellCheck={false} />
          </FieldGroup>
          <FieldGroup label="Suffix per number">
            <TextInput placeholder='e.g. ".jpg"' value={suffix} onValueChange={setSuffix} spellCheck={false} />
          </FieldGroup>
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton onClick={generate}>Generate</PrimaryButton>
      {list !== undefined && (
        <ToolSection label="Result" actions={<CopyButton text={list} />}>
          <ResultTextArea rows={10} aria-label="Result" text={list} />
        </ToolSection>
      )}
    </div>
  );
}
