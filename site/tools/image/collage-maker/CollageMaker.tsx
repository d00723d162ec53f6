import { useEffect, useId, useRef, useState } from "react";
import { ErrorLine, FileDropZone, PrimaryButton, SecondaryButton, ToolSection, WorkingLine } from "../../../frame/widgets";
import { failureMessage } from "../canvasWork";
import { epochMilliseconds, saveDataUrl } from "../saving";
import { createCollageBoard, type CollageBoard } from "./collageBoard";
import { collageFileName, DEFAULT_BACKGROUND, MAX_FILES_PER_PICK, unreadableFilesMessage } from "./collageLayout";

type BoardState = "loading" | "ready" | "failed";

/** The board made when the page opens and disposed of when it closes; object URLs live as long. */
function useCollageBoard(background: string) {
  const host = useRef<HTMLDivElement>(null);
  const board = useRef<Promise<CollageBoard | undefined>>(Promise.resolve(undefined));
  const objectUrls = useRef<string[]>([]);
  const [state, setState] = useState<BoardState>("loading");
  const initialBackground = useRef(background);

  useEffect(() => {
    // Each board gets its own slot, which the library fills with its layered canvases.
    const slot = document.createElement("div");
    const element = document.createElement("canvas");
    slot.append(element);
    host.current?.append(slot);
    let closed = false;
    const made = createCollageBoard(element, initialBackground.current);
    board.current = made.then(
      (ready) => {
        if (!closed) setState("ready");
        return ready;
      },
      (error: unknown) => {
        console.error("The collage canvas could not be made:", error);
        if (!closed) setState("failed");
        return undefined;
      },
    );
    const urls = objectUrls.current;
    return () => {
      closed = true;
      void made
        .then((ready) => ready.dispose())
        .catch(() => undefined)
        .finally(() => {
          slot.remove();
          for (const url of urls.splice(0)) URL.revokeObjectURL(url);
        });
    };
  }, []);

  return { host, board, objectUrls, state };
}

export default function CollageMaker() {
  const [background, setBackground] = useState(DEFAULT_BACKGROUND);
  const { host, board, objectUrls, state } = useCollageBoard(background);
  const [error, setError] = useState<string>();
  const adding = useRef<Promise<void>>(Promise.resolve());
  const [picksPending, setPicksPending] = useState(0);
  const colourId = useId();

  // Picks are added one after another, in order, even when a second pick comes during the first.
  const addFiles = (files: readonly File[]) => {
    setError(undefined);
    setPicksPending((count) => count + 1);
    adding.current = adding.current
      .then(async () => {
        const ready = await board.current;
        if (ready === undefined) return;
        const unreadable: string[] = [];
        for (const file of files) {
          const url = URL.createObjectURL(file);
          try {
            await ready.addImage(url);
            objectUrls.current.push(url);
          } catch (failure) {
            console.error("Error loading image", failure);
            URL.revokeObjectURL(url);
            unreadable.push(file.name);
          }
        }
        if (unreadable.length > 0) setError(unreadableFilesMessage(unreadable));
      })
      .finally(() => setPicksPending((count) => count - 1));
  };

  const withBoard = (action: (ready: CollageBoard) => void) => {
    setError(undefined);
    void board.current.then((ready) => {
      if (ready === undefined) return;
      try {
        action(ready);
      } catch (failure) {
        setError(failureMessage(failure));
      }
    });
  };

  return (
    <div className="tool-stack">
      <div className="image-columns wide-second">
        <ToolSection label="Add Images">
          <FileDropZone accept="image/*" maxFiles={MAX_FILES_PER_PICK} onFilesSelected={addFiles} />
          <div className="image-collage-controls">
            <div className="form-group">
              <label className="form-label" htmlFor={colourId}>
                Background Color
              </label>
              <input
                id={colourId}
                type="color"
                className="image-collage-colour"
                value={background}
                onChange={(event) => {
                  const colour = event.target.value;
                  setBackground(colour);
                  withBoard((ready) => ready.setBackground(colour));
                }}
              />
            </div>
            <div className="image-collage-buttons">
              <SecondaryButton small={false} onClick={() => withBoard((ready) => ready.removeSelected())}>
                Remove Selected Layer
              </SecondaryButton>
              <SecondaryButton small={false} onClick={() => withBoard((ready) => ready.clearAll(background))}>
                Clear All
              </SecondaryButton>
            </div>
            <PrimaryButton
              disabled={state !== "ready"}
              onClick={() => withBoard((ready) => saveDataUrl(ready.exportPng(), collageFileName(epochMilliseconds())))}
            >
              Download Collage
            </PrimaryButton>
            {error !== undefined && <ErrorLine>{error}</ErrorLine>}
            <div className="image-collage-help">
              <strong>Controls:</strong>
              <ul>
                <li>Click &amp; drag to move</li>
                <li>Use corner handles to resize</li>
                <li>Use top handle to rotate</li>
                <li>Click &apos;Remove Layer&apos; to delete</li>
              </ul>
            </div>
          </div>
        </ToolSection>
        <ToolSection label="Canvas (Interactive)">
          {state === "loading" && <WorkingLine>Loading the canvas...</WorkingLine>}
          {state === "failed" && <ErrorLine>❌ The collage canvas could not be loaded.</ErrorLine>}
          <div className="image-collage-stage" ref={host} aria-busy={picksPending > 0 || undefined} />
        </ToolSection>
      </div>
    </div>
  );
}
