import type { ReactNode } from "react";
import { ErrorLine, FileDropZone, PrimaryButton } from "../../frame/widgets";
import { formatFixed } from "../kits/numbers";
import type { PdfActionStatus } from "./usePdfAction";

/** "{name} ({size} KB)", the size in kilobytes to one decimal. */
export function fileSizeText(file: { readonly name: string; readonly size: number }): string {
  return `${file.name} (${formatFixed(file.size / 1024, 1)} KB)`;
}

interface OfficeIntakeProps {
  readonly accept: string;
  readonly title: string;
  /** The line under the zone once a file is chosen. */
  readonly chosenLine: string | undefined;
  readonly onFilesSelected: (files: File[]) => void;
}

/** The one-file drop zone of the Office converters, with the chosen file's line under it. */
export function OfficeIntake({ accept, title, chosenLine, onFilesSelected }: OfficeIntakeProps) {
  return (
    <>
      <FileDropZone accept={accept} maxFiles={1} title={title} onFilesSelected={onFilesSelected} />
      {chosenLine !== undefined && <p className="pdf-office-file">{chosenLine}</p>}
    </>
  );
}

interface OfficeActionProps {
  readonly status: PdfActionStatus;
  /** The page being read, or "" when none. */
  readonly pageStatus?: string;
  readonly busyLabel: string;
  readonly disabled: boolean;
  readonly onClick: () => void;
  readonly children: ReactNode;
}

/** The error line, the line naming the page being read, and the action button under them. */
export function OfficeAction({ status, pageStatus = "", busyLabel, disabled, onClick, children }: OfficeActionProps) {
  return (
    <>
      {status.error !== undefined && <ErrorLine>{status.error}</ErrorLine>}
      {pageStatus !== "" && (
        <p className="pdf-office-status" role="status">
          {pageStatus}
        </p>
      )}
      <PrimaryButton busy={status.busy} busyLabel={busyLabel} disabled={disabled} onClick={onClick}>
        {children}
      </PrimaryButton>
    </>
  );
}
