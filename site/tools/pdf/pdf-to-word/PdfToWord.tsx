import { useState } from "react";
import { ToolSection } from "../../../frame/widgets";
import { saveBlob } from "../../image/saving";
import { OfficeAction, OfficeIntake, fileSizeText } from "../officeFiles";
import { openPdfForReading } from "../pdfReader";
import { usePdfAction } from "../usePdfAction";
import { usePickedFile } from "../usePickedFile";
import { pageText, wordBlob, wordName } from "./wordDocument";

const WORD_FAILURE = { fallback: "An error occurred while converting the PDF." };

export default function PdfToWord() {
  const [pageStatus, setPageStatus] = useState("");
  const status = usePdfAction();
  const { file, pick } = usePickedFile(status);

  const convert = (chosen: File) =>
    status.run(async () => {
      try {
        const reading = await openPdfForReading(chosen);
        const texts: string[] = [];
        try {
          for (let page = 1; page <= reading.pageCount; page += 1) {
            setPageStatus(`Extracting page ${page} of ${reading.pageCount}...`);
            texts.push(pageText(await reading.textItems(page)));
          }
        } finally {
          await reading.close();
        }
        saveBlob(await wordBlob(texts), wordName(chosen.name));
      } finally {
        setPageStatus("");
      }
    }, WORD_FAILURE);

  return (
    <div className="tool-stack">
      <ToolSection label="Upload PDF File">
        <OfficeIntake
          accept="application/pdf"
          title="Drop a PDF file here or click to browse"
          chosenLine={file === undefined ? undefined : `Selected: ${fileSizeText(file)}`}
          onFilesSelected={pick}
        />
      </ToolSection>
      <OfficeAction
        status={status}
        pageStatus={pageStatus}
        busyLabel="Converting..."
        disabled={file === undefined}
        onClick={() => file !== undefined && void convert(file)}
      >
        Convert to Word
      </OfficeAction>
    </div>
  );
}
