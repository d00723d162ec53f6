import { FileDropZone } from "../../frame/widgets";

interface PdfIntakeProps {
  /** Several files at once (Merge); otherwise only the first file given is passed on. */
  readonly multiple?: boolean;
  /** The chosen file's name, shown as the title once a single file is chosen. */
  readonly chosenName?: string;
  readonly onFilesSelected: (files: File[]) => void;
}

/** The drop zone through which every PDF tool takes its document(s). */
export function PdfIntake({ multiple = false, chosenName, onFilesSelected }: PdfIntakeProps) {
  return (
    <FileDropZone
      accept="application/pdf"
      multiple={multiple}
      maxFiles={multiple ? undefined : 1}
      title={multiple ? "Choose PDF Files" : (chosenName ?? "Choose PDF File")}
      onFilesSelected={onFilesSelected}
    />
  );
}
