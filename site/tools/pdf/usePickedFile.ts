import { useCallback, useRef, useState } from "react";
import type { PdfActionStatus } from "./usePdfAction";

/**
 * The file picked on a PDF page: a new pick replaces the file and clears the last error, then
 * `onPicked` hears it (to count its pages, for one).
 */
export function usePickedFile(status: PdfActionStatus, onPicked: (file: File) => void = () => undefined) {
  const [file, setFile] = useState<File>();
  const listener = useRef(onPicked);
  listener.current = onPicked;
  const { showError } = status;

  const pick = useCallback(
    ([picked]: readonly File[]) => {
      if (picked === undefined) return;
      setFile(picked);
      showError(undefined);
      listener.current(picked);
    },
    [showError],
  );

  return { file, pick };
}
