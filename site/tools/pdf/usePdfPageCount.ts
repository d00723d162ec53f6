import { useCallback, useEffect, useRef, useState } from "react";
import { loadPdfForEditing } from "./pdfDocuments";

interface PageCountReading {
  /** The picked file's page count, once read; undefined before, while reading and after a failure. */
  readonly pageCount: number | undefined;
  /** Starts counting the file's pages in the background; a later pick overrides an earlier one. */
  readonly countPages: (file: File) => void;
}

const UNREADABLE_MESSAGE = "Could not read this PDF file.";

/**
 * Counts a picked PDF's pages with the editing loader. `onCounted` hears the count of the latest
 * pick; when the latest pick cannot be read, the reason goes to the console and `showError` says so.
 */
export function usePdfPageCount(
  onCounted: (pageCount: number) => void,
  showError: (message: string) => void,
): PageCountReading {
  const [pageCount, setPageCount] = useState<number>();
  const latestPick = useRef(0);
  const listeners = useRef({ onCounted, showError });
  listeners.current = { onCounted, showError };
  useEffect(
    () => () => {
      latestPick.current += 1;
    },
    [],
  );

  const countPages = useCallback((file: File) => {
    latestPick.current += 1;
    const pick = latestPick.current;
    setPageCount(undefined);
    loadPdfForEditing(file).then(
      (document) => {
        if (pick !== latestPick.current) return;
        const count = document.getPageCount();
        setPageCount(count);
        listeners.current.onCounted(count);
      },
      (error: unknown) => {
        if (pick !== latestPick.current) return;
        console.error("The PDF could not be read:", error);
        listeners.current.showError(UNREADABLE_MESSAGE);
      },
    );
  }, []);

  return { pageCount, countPages };
}
