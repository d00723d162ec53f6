import { useCallback, useState } from "react";
import { WorkingLine } from "../../frame/widgets";

/** Where a page-by-page job is: the page being worked on and the document's page count. */
export interface PageProgress {
  readonly pageNumber: number;
  readonly pageCount: number;
}

export type PageProgressReport = (pageNumber: number, pageCount: number) => void;

/** The progress of a page-by-page job, reported from its loop and cleared when the job ends. */
export function usePageProgress() {
  const [progress, setProgress] = useState<PageProgress>();
  const report: PageProgressReport = useCallback((pageNumber, pageCount) => setProgress({ pageNumber, pageCount }), []);
  const clear = useCallback(() => setProgress(undefined), []);
  return { progress, report, clear };
}

/** "{verb} page n of N..." under a long job's busy button. */
export function PageProgressLine({ progress, verb }: { readonly progress: PageProgress | undefined; readonly verb: string }) {
  if (progress === undefined) return null;
  return (
    <WorkingLine>
      {verb} page {progress.pageNumber} of {progress.pageCount}...
    </WorkingLine>
  );
}
