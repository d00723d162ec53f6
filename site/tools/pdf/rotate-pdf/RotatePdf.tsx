import { useState } from "react";
import { ChoiceGroup, ToolSection } from "../../../frame/widgets";
import { PdfActionButton } from "../PdfActionButton";
import { PdfIntake } from "../PdfIntake";
import { loadPdfForEditing, pdfLib, savePdf } from "../pdfDocuments";
import { usePdfAction } from "../usePdfAction";
import { usePickedFile } from "../usePickedFile";
import { DEFAULT_ROTATION, ROTATION_CHOICES, rotateAllPages, rotatedFileName, type RotationAngle } from "./rotatePdf";

export default function RotatePdf() {
  const [turn, setTurn] = useState<RotationAngle>(DEFAULT_ROTATION);
  const status = usePdfAction();
  const { file, pick } = usePickedFile(status);

  const rotate = (chosen: File) =>
    status.run(
      async () => {
        const [document, lib] = await Promise.all([loadPdfForEditing(chosen), pdfLib()]);
        rotateAllPages(document, turn, lib.degrees);
        await savePdf(document, rotatedFileName(turn));
      },
      { fallback: "An error occurred while rotating the PDF." },
    );

  return (
    <div className="tool-stack">
      <ToolSection label="Select PDF File">
        <PdfIntake chosenName={file?.name} onFilesSelected={pick} />
      </ToolSection>
      <ToolSection label="Rotation Direction">
        <ChoiceGroup label="Rotation Direction" options={ROTATION_CHOICES} value={turn} onValueChange={setTurn} />
      </ToolSection>
      <PdfActionButton status={status} disabled={file === undefined} onClick={() => file && void rotate(file)}>
        Rotate PDF
      </PdfActionButton>
    </div>
  );
}
