import { useEffect, useId, useState } from "react";
import { Link, useLocation } from "react-router";
import { batchOf, readBatch, type BatchState } from "./openedBatch";
import { OpenFilesChooser } from "./OpenFilesChooser";

export const NOTHING_OPENED_MESSAGE = "Nothing is opened.";

type PageState = { readonly state: "reading" } | BatchState;

/** The files the application was opened with ("/open?batch=<n>"), and the tools that take them. */
export default function OpenPage() {
  const { search } = useLocation();
  const headingId = useId();
  // Pre-rendered without a batch: the address is read once the page runs.
  const [page, setPage] = useState<PageState>({ state: "reading" });

  useEffect(() => {
    const batch = batchOf(search);
    if (batch === undefined) {
      setPage({ state: "none" });
      return;
    }
    setPage({ state: "reading" });
    const controller = new AbortController();
    readBatch(batch, controller.signal).then(setPage, () => {
      if (!controller.signal.aborted) setPage({ state: "none" });
    });
    return () => controller.abort();
  }, [search]);

  return (
    <div className="page open-page">
      <header className="page-intro">
        <p className="page-eyebrow">Open Files</p>
        <h1 className="page-title">Choose a tool for your files</h1>
        {page.state === "loaded" && (
          <p className="page-lead">
            Choose a tool and its page opens with the files already given. Nothing leaves this machine.
          </p>
        )}
      </header>
      {page.state === "reading" && (
        <p className="open-files-none" role="status">
          Reading the opened files…
        </p>
      )}
      {page.state === "none" && (
        <div className="open-files-nothing">
          <p className="open-files-none">{NOTHING_OPENED_MESSAGE}</p>
          <p className="page-lead">
            Open files with PocketBench from your file manager, or drop them anywhere on this window. Or browse{" "}
            <Link to="/">all the tools</Link>.
          </p>
        </div>
      )}
      {page.state === "loaded" && <OpenFilesChooser files={page.files} headingId={headingId} />}
    </div>
  );
}
