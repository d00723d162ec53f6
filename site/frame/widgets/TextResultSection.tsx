import type { ReactNode } from "react";
import { CopyButton } from "./CopyButton";
import { ResultTextArea } from "./ResultTextArea";
import { ToolSection } from "./ToolSection";

interface TextResultSectionProps {
  readonly text: string;
  readonly rows: number;
  /** The section's heading; most text tools call it "Result". */
  readonly label?: ReactNode;
  /** The copy button's caption. */
  readonly copyLabel?: ReactNode;
  /** A line shown above the result, such as a count of changes. */
  readonly summary?: ReactNode;
  readonly monospace?: boolean;
  /** The most characters the text area shows of a very long result. */
  readonly previewLength?: number;
}

/** The result of a text tool: a read-only text area with a button that copies it. */
export function TextResultSection({
  text,
  rows,
  label = "Result",
  copyLabel = "Copy",
  summary,
  monospace,
  previewLength,
}: TextResultSectionProps) {
  return (
    <ToolSection label={label} actions={<CopyButton text={text}>{copyLabel}</CopyButton>}>
      {summary}
      <ResultTextArea
        text={text}
        previewLength={previewLength}
        rows={rows}
        monospace={monospace}
        aria-label={typeof label === "string" ? label : "Result"}
      />
    </ToolSection>
  );
}
