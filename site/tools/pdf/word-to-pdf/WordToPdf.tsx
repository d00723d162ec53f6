import { useState } from "react";
import { FieldGroup, Select, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { OfficeAction, OfficeIntake, fileSizeText } from "../officeFiles";
import { usePdfAction } from "../usePdfAction";
import { usePickedFile } from "../usePickedFile";
import { convertWordToPdf } from "./convertWord";
import type { PageFormat, PageOrientation } from "./wordHtml";

const WORD_ACCEPT = ".docx,.doc,application/vnd.openxmlformats-officedocument.wordprocessingml.document";
const WORD_FAILURE = { fallback: "Failed to convert document. Please try again." };
const PAGE_SIZES = [
  { value: "a4", label: "A4" },
  { value: "letter", label: "Letter" },
] as const;
const ORIENTATIONS = [
  { value: "portrait", label: "Portrait" },
  { value: "landscape", label: "Landscape" },
] as const;

export default function WordToPdf() {
  const [format, setFormat] = useState<PageFormat>("a4");
  const [orientation, setOrientation] = useState<PageOrientation>("portrait");
  const status = usePdfAction();
  const { file, pick } = usePickedFile(status);

  return (
    <div className="tool-stack">
      <ToolSection label="Upload Word Document">
        <OfficeIntake
          accept={WORD_ACCEPT}
          title="Drop your Word file here or click to browse"
          chosenLine={file === undefined ? undefined : `Selected: ${fileSizeText(file)}`}
          onFilesSelected={pick}
        />
      </ToolSection>
      <ToolSection label="Options">
        <TwoColumnRow>
          <FieldGroup label="Page Size">
            <Select value={format} options={PAGE_SIZES} onValueChange={setFormat} />
          </FieldGroup>
          <FieldGroup label="Orientation">
            <Select value={orientation} options={ORIENTATIONS} onValueChange={setOrientation} />
          </FieldGroup>
        </TwoColumnRow>
      </ToolSection>
      <OfficeAction
        status={status}
        busyLabel="Converting..."
        disabled={file === undefined}
        onClick={() => file !== undefined && void status.run(() => convertWordToPdf(file, format, orientation), WORD_FAILURE)}
      >
        Convert to PDF
      </OfficeAction>
    </div>
  );
}
