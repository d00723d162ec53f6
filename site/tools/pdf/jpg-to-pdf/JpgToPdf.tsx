import { useState } from "react";
import { FileDropZone, ToolSection } from "../../../frame/widgets";
import { PdfActionButton } from "../PdfActionButton";
import { savePdf } from "../pdfDocuments";
import { usePdfAction } from "../usePdfAction";
import { imagesToPdf, JPG_TO_PDF_NAME, selectedImagesLine } from "./jpgToPdf";

const CONVERT_FAILURE = { fallback: "An error occurred while converting images to PDF." };

export default function JpgToPdf() {
  const [files, setFiles] = useState<readonly File[]>([]);
  const status = usePdfAction();

  const convert = () =>
    status.run(async () => {
      await savePdf(await imagesToPdf(files), JPG_TO_PDF_NAME);
    }, CONVERT_FAILURE);

  return (
    <div className="tool-stack">
      <ToolSection label="Select Images">
        <FileDropZone
          accept="image/jpeg, image/jpg, image/png"
          multiple
          title="Choose Images"
          onFilesSelected={(picked) => {
            setFiles(picked);
            status.showError(undefined);
          }}
        />
        <p className="pdf-images-count">{selectedImagesLine(files.length)}</p>
      </ToolSection>
      <PdfActionButton status={status} busyLabel="Converting..." disabled={files.length === 0} onClick={() => void convert()}>
        Convert to PDF
      </PdfActionButton>
    </div>
  );
}
