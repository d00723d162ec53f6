import { useEffect, useRef, useState, type DragEvent } from "react";
import { matchesAccept, onFilesHandedOver, takePendingFiles } from "../../layout/openFiles/pendingFiles";
import { classNames } from "../classNames";
import { choosesSeveralFiles, keptFiles } from "./fileSelection";

export interface FileDropZoneProps {
  /** The chooser's file-type filter, as in an accept attribute ("image/*", ".heic,application/pdf"). Drops are not filtered. */
  readonly accept?: string;
  /** Lets the chooser pick several files (so does a `maxFiles` above 1). */
  readonly multiple?: boolean;
  /** Passes on at most this many of the files given. */
  readonly maxFiles?: number;
  readonly title?: string;
  readonly description?: string;
  /** Called with the files chosen or dropped, in the order the system gives them; never with none. */
  readonly onFilesSelected: (files: File[]) => void;
  readonly className?: string;
}

/**
 * The area through which file tools take their input: a click opens the file chooser, and files
 * can be dropped on it. Choosing the same file again does not call back (the chooser's value is
 * unchanged); the receiving tool decides what to do with extra or unsuitable files. Files handed
 * over for this page (opened with the application, or dropped elsewhere and sent to this tool) are
 * taken as soon as the zone shows: those its accept filter lets through, one unless it takes several.
 */
export function FileDropZone({
  accept,
  multiple = false,
  maxFiles,
  title = "Choose Files",
  description = "or drag and drop them here",
  onFilesSelected,
  className,
}: FileDropZoneProps) {
  const [highlighted, setHighlighted] = useState(false);

  const passOn = (files: FileList | null) => {
    const kept = keptFiles(files ? Array.from(files) : [], maxFiles);
    if (kept.length > 0) onFilesSelected(kept);
  };

  const current = useRef({ accept, multiple, maxFiles, onFilesSelected });
  useEffect(() => {
    current.current = { accept, multiple, maxFiles, onFilesSelected };
  });
  useEffect(() => {
    const takeHandedOver = () => {
      const { accept, multiple, maxFiles, onFilesSelected } = current.current;
      const taken = takePendingFiles(window.location.pathname, (waiting) => {
        const accepted = waiting.filter((file) => matchesAccept(file, accept));
        return choosesSeveralFiles(multiple, maxFiles) ? keptFiles(accepted, maxFiles) : accepted.slice(0, 1);
      });
      if (taken.length > 0) onFilesSelected(taken);
    };
    takeHandedOver();
    return onFilesHandedOver(takeHandedOver);
  }, []);

  const holdDrag = (event: DragEvent<HTMLElement>) => {
    event.preventDefault();
    event.dataTransfer.dropEffect = "copy";
    setHighlighted(true);
  };

  return (
    <label
      className={classNames("file-drop-zone", highlighted && "highlighted", className)}
      onDragEnter={holdDrag}
      onDragOver={holdDrag}
      onDragLeave={(event) => {
        // Moving onto the zone's own text fires a leave too: only leaving the zone counts.
        const to = event.relatedTarget;
        if (to instanceof Node && event.currentTarget.contains(to)) return;
        setHighlighted(false);
      }}
      onDrop={(event) => {
        event.preventDefault();
        setHighlighted(false);
        passOn(event.dataTransfer.files);
      }}
    >
      <input
        type="file"
        className="visually-hidden"
        accept={accept}
        multiple={choosesSeveralFiles(multiple, maxFiles)}
        onChange={(event) => passOn(event.target.files)}
      />
      <span className="file-drop-icon" aria-hidden="true">
        📄
      </span>
      <span className="file-drop-title">{title}</span>
      <span className="file-drop-description">{description}</span>
    </label>
  );
}
