import { useEffect, useId, useRef, useState } from "react";
import { useLocation } from "react-router";
import { openedFromFile, type OpenedFile } from "./openedFiles";
import { OpenFilesChooser } from "./OpenFilesChooser";
import { clearPendingFiles, hasPendingFiles } from "./pendingFiles";

/** Where a drop is the page's own: a drop zone, or a bare file input (which takes dropped files itself). */
const DROP_TARGET_SELECTOR = '.file-drop-zone, input[type="file"]';

/** Whether a drag carries files (rather than text, a link, or an item of a list being reordered). */
function carriesFiles(event: DragEvent): boolean {
  return event.dataTransfer !== null && Array.from(event.dataTransfer.types).includes("Files");
}

function onDropZone(event: DragEvent): boolean {
  return event.target instanceof Element && event.target.closest(DROP_TARGET_SELECTOR) !== null;
}

/**
 * Files dropped anywhere outside a drop zone open the chooser over the current page, which keeps
 * its state underneath; closing the chooser (Escape, its close button, a click beside it) returns
 * there. Without this the browser would leave the page to show the dropped file.
 */
export function DropAnywhere() {
  const { pathname } = useLocation();
  // Each drop is a new choice: a file still being read for an earlier one is let go.
  const [drop, setDrop] = useState<{ readonly files: OpenedFile[]; readonly number: number }>();
  const files = drop?.files;
  const dialog = useRef<HTMLDialogElement>(null);
  const headingId = useId();

  useEffect(() => {
    // Files handed to a page that did not take them are not kept for a later visit.
    if (!hasPendingFiles(pathname)) clearPendingFiles();
  }, [pathname]);

  useEffect(() => {
    const holdDrag = (event: DragEvent) => {
      if (event.defaultPrevented || onDropZone(event) || !carriesFiles(event)) return;
      event.preventDefault();
      event.dataTransfer!.dropEffect = "copy";
    };
    const takeDrop = (event: DragEvent) => {
      if (event.defaultPrevented || onDropZone(event) || !carriesFiles(event)) return;
      event.preventDefault();
      const dropped = Array.from(event.dataTransfer!.files);
      if (dropped.length > 0) setDrop((previous) => ({ files: dropped.map(openedFromFile), number: (previous?.number ?? 0) + 1 }));
    };
    window.addEventListener("dragenter", holdDrag);
    window.addEventListener("dragover", holdDrag);
    window.addEventListener("drop", takeDrop);
    return () => {
      window.removeEventListener("dragenter", holdDrag);
      window.removeEventListener("dragover", holdDrag);
      window.removeEventListener("drop", takeDrop);
    };
  }, []);

  useEffect(() => {
    const element = dialog.current;
    if (files !== undefined && element !== null && !element.open) element.showModal();
  }, [files]);

  const close = () => dialog.current?.close();

  return (
    <dialog
      ref={dialog}
      className="open-files-dialog"
      aria-labelledby={headingId}
      onClose={() => setDrop(undefined)}
      onClick={(event) => {
        // The panel fills the dialog and scrolls itself: a click on the dialog itself is on the backdrop beside it.
        if (event.target === event.currentTarget) close();
      }}
    >
      {files !== undefined && (
        <div className="open-files-panel">
          <header className="open-files-panel-header">
            <h2 id={headingId} className="open-files-panel-title">
              Open with a tool
            </h2>
            <button type="button" className="open-files-close" aria-label="Close" onClick={close}>
              ×
            </button>
          </header>
          <OpenFilesChooser key={drop?.number} files={files} onToolChosen={close} />
        </div>
      )}
    </dialog>
  );
}
