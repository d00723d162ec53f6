import { useState } from "react";
import { FieldGroup, TextInput, ToolSection } from "../../../frame/widgets";
import { documentFromPageList } from "../pageOperations";
import { parseExtractSelection } from "../pageRanges";
import { PdfActionButton } from "../PdfActionButton";
import { PdfIntake } from "../PdfIntake";
import { savePdf } from "../pdfDocuments";
import { usePdfAction } from "../usePdfAction";
import { usePickedFile } from "../usePickedFile";

const SPLIT_FAILURE = { fallback: "An error occurred while splitting the PDF." };

export default function SplitPdf() {
  const [pages, setPages] = useState("");
  const status = usePdfAction();
  const { file, pick } = usePickedFile(status);

  const extract = (chosen: File) =>
    status.run(async () => {
      const document = await documentFromPageList(chosen, (pageCount) => parseExtractSelection(pages, pageCount));
      await savePdf(document, "extracted_pages.pdf");
    }, SPLIT_FAILURE);

  return (
    <div className="tool-stack">
      <ToolSection label="Select PDF File">
        <PdfIntake chosenName={file?.name} onFilesSelected={pick} />
      </ToolSection>
      <ToolSection label="Page Range">
        <FieldGroup label="Pages to Extract (e.g., 1, 3, 5-7)">
          <TextInput placeholder="1, 3, 5-10" value={pages} onValueChange={setPages} />
        </FieldGroup>
      </ToolSection>
      <PdfActionButton
        status={status}
        disabled={file === undefined || pages === ""}
        onClick={() => file !== undefined && void extract(file)}
      >
        Extract Pages
      </PdfActionButton>
    </div>
  );
}
