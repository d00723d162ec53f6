import { CopyButton, ResultTextArea, ToolSection } from "../../../frame/widgets";
import type { GeneratedDocument } from "./useGeneratedDocument";

interface GeneratedDocumentSectionProps {
  readonly label: string;
  readonly document: GeneratedDocument;
}

/** The generated document, read-only, with the button that copies it. */
export function GeneratedDocumentSection({ label, document }: GeneratedDocumentSectionProps) {
  return (
    <ToolSection label={label}>
      <ResultTextArea text={document.text} rows={20} monospace aria-label={label} className="legal-document" />
      {/* A new generation starts a new button, so its caption goes back to "Copy to Clipboard". */}
      <CopyButton key={document.generation} text={document.text} primary showCopied className="legal-copy">
        Copy to Clipboard
      </CopyButton>
    </ToolSection>
  );
}
