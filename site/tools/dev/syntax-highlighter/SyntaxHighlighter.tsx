import { memo, useMemo, useState } from "react";
import {
  type Choice,
  ChoiceGroup,
  CopyButton,
  FieldGroup,
  PrimaryButton,
  ResultTextArea,
  TextInputSection,
  ToolSection,
  WorkingLine,
} from "../../../frame/widgets";
import { useStoppableJob } from "../../kits/useStoppableJob";
import { ConversionError } from "../dataFormats/DataSections";
import { runConversion } from "../dataFormats/runConversion";
import "../dev.css";
import { HighlightedCode } from "../highlighting/HighlightedCode";
import { highlightedPreview } from "../highlighting/highlightedPreview";
import { codeRules, type CodeLanguage } from "../highlighting/rules";

const LANGUAGE_CHOICES: readonly Choice<CodeLanguage>[] = [
  { value: "javascript", label: "Javascript" },
  { value: "python", label: "Python" },
  { value: "html", label: "Html" },
  { value: "css", label: "Css" },
];

interface Highlighting {
  readonly code: string;
  readonly language: CodeLanguage;
  readonly htmlSource: string;
}

export default function SyntaxHighlighter() {
  const [code, setCode] = useState("");
  const [language, setLanguage] = useState<CodeLanguage>("javascript");
  const [highlighting, setHighlighting] = useState<Highlighting>();
  const [error, setError] = useState<string>();
  const work = useStoppableJob();

  const highlight = () => {
    void work.start(async (signal) => {
      const outcome = await runConversion({ kind: "highlight-code", input: code, language }, signal);
      if (outcome === undefined || signal.aborted) return;
      if (outcome.ok) {
        setHighlighting({ code, language, htmlSource: outcome.text });
        setError(undefined);
      } else {
        setError(outcome.message);
      }
    });
  };

  return (
    <div className="tool-stack">
      <TextInputSection monospace label="Code" rows={10} placeholder="Paste your code here..." value={code} onValueChange={setCode} />
      <ToolSection label="Language">
        <ChoiceGroup options={LANGUAGE_CHOICES} value={language} onValueChange={setLanguage} label="Language" />
      </ToolSection>
      <PrimaryButton busy={work.running} busyLabel="Highlighting..." onClick={highlight}>
        Highlight
      </PrimaryButton>
      {work.running && <WorkingLine onStop={work.stop}>Highlighting the code...</WorkingLine>}
      {error !== undefined && <ConversionError>{`❌ ${error}`}</ConversionError>}
      {highlighting !== undefined && <HighlightResult highlighting={highlighting} />}
    </div>
  );
}

const HighlightResult = memo(function HighlightResult({ highlighting }: { readonly highlighting: Highlighting }) {
  const preview = highlightedPreview(highlighting.code);
  const rules = useMemo(() => codeRules(highlighting.language), [highlighting.language]);
  return (
    <ToolSection label="Preview">
      <HighlightedCode text={preview.shown} rules={rules} label="Highlighted code" />
      {preview.note !== undefined && <p className="result-preview-note">{preview.note}</p>}
      <div className="devcode-source">
        <FieldGroup label="HTML Source">
          <ResultTextArea text={highlighting.htmlSource} rows={6} spellCheck={false} monospace />
        </FieldGroup>
        <CopyButton text={highlighting.htmlSource}>Copy HTML</CopyButton>
      </div>
    </ToolSection>
  );
});
