import { useState } from "react";
import { ToolSection } from "../../../frame/widgets";
import { saveBlob } from "../../image/saving";
import { OfficeAction, OfficeIntake, fileSizeText } from "../officeFiles";
import { openPdfForReading } from "../pdfReader";
import { usePdfAction } from "../usePdfAction";
import { usePickedFile } from "../usePickedFile";
import { placedTexts, sheetRows, workbookName } from "./sheetRows";
import { workbookBlob } from "./workbook";

const EXCEL_FAILURE = { fallback: "Failed to convert PDF to Excel." };

export default function PdfToExcel() {
  const [pageStatus, setPageStatus] = useState("");
  const status = usePdfAction();
  const { file, pick } = usePickedFile(status);

  const convert = (chosen: File) =>
    status.run(async () => {
      try {
        const reading = await openPdfForReading(chosen);
        const pages: string[][][] = [];
        try {
          for (let page = 1; page <= reading.pageCount; page += 1) {
            setPageStatus(`Processing page ${page} of ${reading.pageCount}...`);
            pages.push(sheetRows(placedTexts(await reading.textItems(page))));
          }
        } finally {
          await reading.close();
        }
        saveBlob(workbookBlob(pages), workbookName(chosen.name));
      } finally {
        setPageStatus("");
      }
    }, EXCEL_FAILURE);

  return (
    <div className="tool-stack">
      <ToolSection label="Upload PDF File">
        <OfficeIntake
          accept="application/pdf"
          title="Drop a PDF file here or click to browse"
          chosenLine={file === undefined ? undefined : fileSizeText(file)}
          onFilesSelected={pick}
        />
      </ToolSection>
      <OfficeAction
        status={status}
        pageStatus={pageStatus}
        busyLabel="Processing..."
        disabled={file === undefined}
        onClick={() => file !== undefined && void convert(file)}
      >
        Convert to Excel
      </OfficeAction>
    </div>
  );
}
