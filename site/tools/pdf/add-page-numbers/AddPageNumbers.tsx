import { useState } from "react";
import { ChoiceGroup, FieldGroup, NumberField, Select, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { PdfActionButton } from "../PdfActionButton";
import { PdfIntake } from "../PdfIntake";
import { loadPdfForEditing, savePdf } from "../pdfDocuments";
import { usePdfAction } from "../usePdfAction";
import { usePickedFile } from "../usePickedFile";
import {
  FORMAT_CHOICES,
  POSITION_CHOICES,
  fieldNumber,
  numberedFileName,
  stampFontSize,
  stampPageNumbers,
  type NumberFormat,
  type NumberPosition,
} from "./pageNumbers";

const NUMBERING_FAILURE = { fallback: "An error occurred while adding page numbers." };

export default function AddPageNumbers() {
  const [position, setPosition] = useState<NumberPosition>("bottom-center");
  const [fontSize, setFontSize] = useState("12");
  const [start, setStart] = useState("1");
  const [format, setFormat] = useState<NumberFormat>("number");
  const status = usePdfAction();
  const { file, pick } = usePickedFile(status);

  const stamp = (chosen: File) =>
    status.run(async () => {
      const size = stampFontSize(fontSize);
      const document = await loadPdfForEditing(chosen);
      await stampPageNumbers(document, { position, size, start: fieldNumber(start), format });
      await savePdf(document, numberedFileName(chosen.name));
    }, NUMBERING_FAILURE);

  return (
    <div className="tool-stack">
      <ToolSection label="Select PDF File">
        <PdfIntake chosenName={file?.name} onFilesSelected={pick} />
      </ToolSection>
      <ToolSection label="Numbering Options">
        <FieldGroup label="Position">
          <ChoiceGroup options={POSITION_CHOICES} value={position} onValueChange={setPosition} />
        </FieldGroup>
        <TwoColumnRow>
          <NumberField label="Font Size" value={fontSize} onValueChange={setFontSize} min={6} max={36} />
          <NumberField label="Start Number" value={start} onValueChange={setStart} min={0} />
          <FieldGroup label="Format">
            <Select options={FORMAT_CHOICES} value={format} onValueChange={setFormat} />
          </FieldGroup>
        </TwoColumnRow>
      </ToolSection>
      <PdfActionButton status={status} disabled={file === undefined} onClick={() => file !== undefined && void stamp(file)}>
        Add Page Numbers &amp; Download
      </PdfActionButton>
    </div>
  );
}
