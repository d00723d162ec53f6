import { memo, useState } from "react";
import {
  type Choice,
  ChoiceGroup,
  CopyButton,
  PrimaryButton,
  SecondaryButton,
  TextInputSection,
  ToolSection,
  WorkingLine,
} from "../../../frame/widgets";
import { groupedCount } from "../../kits/numbers";
import { useStoppableJob } from "../../kits/useStoppableJob";
import type { ConversionOutcome } from "../dataFormats/outcome";
import { runConversion } from "../dataFormats/runConversion";
import "../dev.css";
import { HighlightedCode } from "../highlighting/HighlightedCode";
import { highlightedPreview } from "../highlighting/highlightedPreview";
import { JSON_RULES } from "../highlighting/rules";
import type { IndentChoice, JsonLayout } from "./jsonFormatter";

const INDENT_CHOICES: readonly Choice<IndentChoice>[] = [
  { value: "2", label: "2 spaces" },
  { value: "4", label: "4 spaces" },
  { value: "tab", label: "Tab" },
];

export default function JsonFormatter() {
  const [input, setInput] = useState("");
  const [indent, setIndent] = useState<IndentChoice>("2");
  const [outcome, setOutcome] = useState<ConversionOutcome>();
  const [layoutRunning, setLayoutRunning] = useState<JsonLayout>();
  const work = useStoppableJob();

  const format = (layout: JsonLayout) => {
    setLayoutRunning(layout);
    void work.start(async (signal) => {
      const formatted = await runConversion({ kind: "format-json", input, layout, indent }, signal);
      if (formatted !== undefined && !signal.aborted) setOutcome(formatted);
    });
  };

  return (
    <div className="tool-stack">
      <TextInputSection
        monospace
        label="Input"
        rows={10}
        placeholder={'{"key": "value", "array": [1, 2, 3]}'}
        value={input}
        onValueChange={setInput}
      />
      <ToolSection label="Indent">
        <ChoiceGroup options={INDENT_CHOICES} value={indent} onValueChange={setIndent} label="Indent" />
      </ToolSection>
      <div className="devcode-actions">
        <PrimaryButton
          block={false}
          busy={work.running && layoutRunning === "beautify"}
          busyLabel="Beautifying..."
          disabled={work.running}
          onClick={() => format("beautify")}
        >
          Beautify
        </PrimaryButton>
        <SecondaryButton
          small={false}
          busy={work.running && layoutRunning === "minify"}
          busyLabel="Minifying..."
          disabled={work.running}
          onClick={() => format("minify")}
        >
          Minify
        </SecondaryButton>
      </div>
      {work.running && <WorkingLine onStop={work.stop}>Formatting the JSON...</WorkingLine>}
      {outcome !== undefined &&
        (outcome.ok ? (
          <JsonResultSection text={outcome.text} />
        ) : (
          <ToolSection label="❌ Validation Error">
            <p className="devcode-error-text" role="alert">
              {outcome.message}
            </p>
          </ToolSection>
        ))}
    </div>
  );
}

const JsonResultSection = memo(function JsonResultSection({ text }: { readonly text: string }) {
  const preview = highlightedPreview(text);
  return (
    <ToolSection label="Result">
      <HighlightedCode text={preview.shown} rules={JSON_RULES} label="Formatted JSON" />
      {preview.note !== undefined && <p className="result-preview-note">{preview.note}</p>}
      <div className="devcode-result-footer">
        <span className="devcode-length">{`${groupedCount(text.length)} characters`}</span>
        <CopyButton text={text} />
      </div>
    </ToolSection>
  );
});
