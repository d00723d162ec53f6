import type { ReactNode } from "react";
import { CopyButton, ErrorLine, ResultTextArea, TextArea, ToolSection } from "../../../frame/widgets";

interface CodeInputSectionProps {
  readonly label: string;
  readonly rows: number;
  readonly placeholder: string;
  readonly value: string;
  readonly onValueChange: (value: string) => void;
}

/** The pasted text a formatter or converter works on, in a monospaced text area named by its heading. */
export function CodeInputSection({ label, rows, placeholder, value, onValueChange }: CodeInputSectionProps) {
  return (
    <ToolSection label={label}>
      <TextArea
        value={value}
        rows={rows}
        placeholder={placeholder}
        onValueChange={onValueChange}
        aria-label={label}
        spellCheck={false}
        autoCapitalize="off"
        autoCorrect="off"
        monospace
      />
    </ToolSection>
  );
}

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
