import { useState } from "react";
import { FieldGroup, TextInput, ToolSection } from "../../../frame/widgets";
import { documentFromPageList } from "../pageOperations";
import { pagesKeptAfterRemoving } from "../pageRanges";
import { PageCountLine } from "../PageCountLine";
import { PdfActionButton } from "../PdfActionButton";
import { PdfIntake } from "../PdfIntake";
import { savePdf } from "../pdfDocuments";
import { usePdfAction } from "../usePdfAction";
import { usePickedFile } from "../usePickedFile";
import { usePdfPageCount } from "../usePdfPageCount";

const REMOVE_FAILURE = { fallback: "An error occurred while removing pages." };

export default function RemovePdfPages() {
  const [pages, setPages] = useState("");
  const status = usePdfAction();
  const { pageCount, countPages } = usePdfPageCount(() => undefined, status.showError);
  const { file, pick } = usePickedFile(status, countPages);

  const remove = () =>
    status.run(async () => {
      if (file === undefined || pageCount === undefined) throw new Error("Please select a PDF file.");
      const document = await documentFromPageList(file, (count) => pagesKeptAfterRemoving(pages, count));
      await savePdf(document, `pages_removed_${file.name}`);
    }, REMOVE_FAILURE);

  return (
    <div className="tool-stack">
      <ToolSection label="Select PDF File">
        <PdfIntake chosenName={file?.name} onFilesSelected={pick} />
        {pageCount !== undefined && <PageCountLine pageCount={pageCount} />}
      </ToolSection>
      <ToolSection label="Pages to Remove">
        <FieldGroup label="Enter page numbers or ranges (e.g., 2, 5-7)">
          <TextInput placeholder="2, 5-7, 10" value={pages} onValueChange={setPages} />
        </FieldGroup>
      </ToolSection>
      <PdfActionButton status={status} disabled={file === undefined || pages.trim() === ""} onClick={() => void remove()}>
        Remove Pages &amp; Download
      </PdfActionButton>
    </div>
  );
}
