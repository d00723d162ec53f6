import { useId, useState } from "react";
import { FieldGroup, SliderField, TextInput, ToolSection } from "../../../frame/widgets";
import { PdfActionButton } from "../PdfActionButton";
import { PdfIntake } from "../PdfIntake";
import { loadPdfForEditing, savePdf } from "../pdfDocuments";
import { usePdfAction } from "../usePdfAction";
import { usePickedFile } from "../usePickedFile";
import { stampWatermark, watermarkedFileName } from "./watermark";

const WATERMARK_FAILURE = { fallback: "An error occurred while adding the watermark." };

export default function PdfWatermark() {
  const [text, setText] = useState("CONFIDENTIAL");
  const [size, setSize] = useState(50);
  const [opacity, setOpacity] = useState(0.3);
  const [rotation, setRotation] = useState(-45);
  const [colour, setColour] = useState("#888888");
  const status = usePdfAction();
  const { file, pick } = usePickedFile(status);
  const colourId = useId();

  const stamp = (chosen: File) =>
    status.run(async () => {
      const document = await loadPdfForEditing(chosen);
      await stampWatermark(document, { text, size, opacity, rotation, colour });
      await savePdf(document, watermarkedFileName(chosen.name));
    }, WATERMARK_FAILURE);

  return (
    <div className="tool-stack">
      <ToolSection label="Select PDF File">
        <PdfIntake chosenName={file?.name} onFilesSelected={pick} />
      </ToolSection>
      <ToolSection label="Watermark Settings">
        <FieldGroup label="Watermark Text">
          <TextInput placeholder="CONFIDENTIAL" value={text} onValueChange={setText} />
        </FieldGroup>
        <div className="pdf-stamp-grid">
          <SliderField label={`Font Size: ${size}px`} value={size} min={10} max={120} onValueChange={setSize} />
          <SliderField
            label={`Opacity: ${Math.round(opacity * 100)}%`}
            value={opacity}
            min={0.05}
            max={1}
            step={0.05}
            onValueChange={setOpacity}
          />
          <SliderField
            label={`Rotation Angle: ${rotation}°`}
            value={rotation}
            min={-90}
            max={90}
            step={1}
            onValueChange={setRotation}
          />
          <FieldGroup label="Color" htmlFor={colourId} className="pdf-stamp-colour">
            <input id={colourId} type="color" value={colour} onChange={(event) => setColour(event.target.value)} />
          </FieldGroup>
        </div>
      </ToolSection>
      <PdfActionButton
        status={status}
        disabled={file === undefined || text.trim() === ""}
        onClick={() => file !== undefined && void stamp(file)}
      >
        Add Watermark &amp; Download
      </PdfActionButton>
    </div>
  );
}
