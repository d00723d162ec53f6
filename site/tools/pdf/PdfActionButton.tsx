import type { ReactNode } from "react";
import { ErrorLine, PrimaryButton } from "../../frame/widgets";
import type { PdfActionStatus } from "./usePdfAction";

interface PdfActionButtonProps {
  readonly status: PdfActionStatus;
  readonly disabled?: boolean;
  /** The caption while working. */
  readonly busyLabel?: string;
  readonly onClick: () => void;
  readonly children: ReactNode;
}

/** The red line with the last error, over the tool's action button. */
export function PdfActionButton({ status, disabled = false, busyLabel = "Processing...", onClick, children }: PdfActionButtonProps) {
  return (
    <>
      {status.error !== undefined && <ErrorLine>{status.error}</ErrorLine>}
      <PrimaryButton busy={status.busy} busyLabel={busyLabel} disabled={disabled} onClick={onClick}>
        {children}
      </PrimaryButton>
    </>
  );
}
