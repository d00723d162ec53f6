import { useState } from "react";
import { FieldGroup, TextInput, ToolSection } from "../../../frame/widgets";
import { documentFromPageList } from "../pageOperations";
import { naturalPageOrder, parsePageOrder } from "../pageRanges";
import { PageCountLine } from "../PageCountLine";
import { PdfActionButton } from "../PdfActionButton";
import { PdfIntake } from "../PdfIntake";
import { savePdf } from "../pdfDocuments";
import { usePdfAction } from "../usePdfAction";
import { usePickedFile } from "../usePickedFile";
import { usePdfPageCount } from "../usePdfPageCount";

const REORDER_FAILURE = { fallback: "An error occurred while reordering pages." };

export default function ReorderPdfPages() {
  const [order, setOrder] = useState("");
  const status = usePdfAction();
  const { pageCount, countPages } = usePdfPageCount((count) => setOrder(naturalPageOrder(count)), status.showError);
  const { file, pick } = usePickedFile(status, countPages);

  const reorder = () =>
    status.run(async () => {
      if (file === undefined || pageCount === undefined) throw new Error("Please select a PDF file.");
      const document = await documentFromPageList(file, (count) => parsePageOrder(order, count));
      await savePdf(document, `reordered_${file.name}`);
    }, REORDER_FAILURE);

  return (
    <div className="tool-stack">
      <ToolSection label="Select PDF File">
        <PdfIntake chosenName={file?.name} onFilesSelected={pick} />
        {pageCount !== undefined && <PageCountLine pageCount={pageCount} />}
      </ToolSection>
      <ToolSection label="New Page Order">
        <FieldGroup label="Enter page numbers in the desired order, separated by commas. You can repeat or omit pages.">
          <TextInput placeholder="3, 1, 2, 5, 4" value={order} onValueChange={setOrder} />
        </FieldGroup>
        <p className="pdf-pages-hint">Example: &quot;3, 1, 2&quot; moves page 3 first, then page 1, then page 2.</p>
      </ToolSection>
      <PdfActionButton status={status} disabled={file === undefined || order.trim() === ""} onClick={() => void reorder()}>
        Reorder &amp; Download
      </PdfActionButton>
    </div>
  );
}
