import type { ReactNode } from "react";
import { CopyButton, ErrorLine, ResultTextArea, ToolSection } from "../../../frame/widgets";

interface OutputSectionProps {
  readonly label: string;
  readonly text: string;
  readonly rows: number;
  readonly copyLabel: string;
}

/** A read-only monospaced result with its copy button; a result of megabytes shows its start only. */
export function OutputSection({ label, text, rows, copyLabel }: OutputSectionProps) {
  return (
    <ToolSection label={label} actions={<CopyButton text={text}>{copyLabel}</CopyButton>}>
      <ResultTextArea text={text} rows={rows} aria-label={label} spellCheck={false} monospace />
    </ToolSection>
  );
}

/** A red failure message with its line breaks kept. */
export function ConversionError({ children }: { readonly children: ReactNode }) {
  return (
    <div className="devdata-error">
      <ErrorLine>{children}</ErrorLine>
    </div>
  );
}
