import { useState } from "react";
import { ToolSection } from "../../../frame/widgets";
import { PdfActionButton } from "../PdfActionButton";
import { PdfIntake } from "../PdfIntake";
import { savePdf } from "../pdfDocuments";
import { usePdfAction } from "../usePdfAction";
import { MERGED_FILE_NAME, mergePdfFiles, selectedFilesLine } from "./mergePdf";

const MERGE_FAILURE = {
  fallback: "An error occurred while merging the PDFs. Ensure they are valid PDF files.",
  alwaysFallback: true,
};

export default function MergePdf() {
  const [files, setFiles] = useState<File[]>([]);
  const status = usePdfAction();

  const merge = () =>
    status.run(async () => {
      await savePdf(await mergePdfFiles(files), MERGED_FILE_NAME);
    }, MERGE_FAILURE);

  return (
    <div className="tool-stack">
      <ToolSection label="Select PDF Files">
        <PdfIntake
          multiple
          onFilesSelected={(picked) => {
            setFiles(picked);
            status.showError(undefined);
          }}
        />
        <p className="pdf-pages-file-count">{selectedFilesLine(files.length)}</p>
      </ToolSection>
      <PdfActionButton status={status} busyLabel="Merging..." disabled={files.length < 2} onClick={() => void merge()}>
        Merge PDFs
      </PdfActionButton>
    </div>
  );
}
