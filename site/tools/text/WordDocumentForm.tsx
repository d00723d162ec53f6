import { ErrorLine, FileDropZone, PrimaryButton, ToolSection } from "../../frame/widgets";
import type { WordDocumentConversion } from "./useWordDocumentConversion";
import { wordDocumentTexts } from "./wordDocuments";

interface WordDocumentFormProps {
  readonly conversion: WordDocumentConversion;
  readonly actionLabel: string;
  readonly busyLabel: string;
}

/** The upload section, the action and its failure message of a Word page. */
export function WordDocumentForm({ conversion, actionLabel, busyLabel }: WordDocumentFormProps) {
  const { file, busy, error, chooseFiles, convert } = conversion;
  return (
    <>
      <ToolSection label={wordDocumentTexts.uploadHeading}>
        <FileDropZone accept={wordDocumentTexts.accept} title={wordDocumentTexts.dropTitle} onFilesSelected={chooseFiles} />
        {file && (
          <p className="selected-file">
            {wordDocumentTexts.selectedPrefix}
            {file.name}
          </p>
        )}
      </ToolSection>
      <PrimaryButton disabled={!file} busy={busy} busyLabel={busyLabel} onClick={convert}>
        {actionLabel}
      </PrimaryButton>
      {error !== undefined && (
        <ErrorLine>{error}</ErrorLine>
      )}
    </>
  );
}
