import { useCallback, useEffect, useRef, useState } from "react";
import { ErrorLine, SecondaryButton, ToolSection } from "../../../frame/widgets";
import { PdfActionButton } from "../PdfActionButton";
import { PdfIntake } from "../PdfIntake";
import { savePdf } from "../pdfDocuments";
import { openPdfForReading, type PdfReading } from "../pdfReader";
import { failureMessage, usePdfAction } from "../usePdfAction";
import { EditorToolbar, ToolOptions } from "./EditorToolbar";
import { DEFAULT_SETTINGS, editedFileName, editsOfPage, saveCaption, type Edit, type EditorTool, type ToolSettings } from "./edits";
import { PageView } from "./PageView";
import { editedDocument } from "./writeEdits";

interface OpenDocument {
  readonly reading: PdfReading;
  readonly fileName: string;
  /** The picked bytes, kept for saving (the renderer gets a copy of its own). */
  readonly source: Uint8Array;
}

const OPEN_FAILURE = { fallback: "Failed to load PDF. Ensure it is a valid PDF file." };
const SAVE_FAILURE = { fallback: "An error occurred while saving the PDF." };

export default function PdfEditor() {
  const [pickedName, setPickedName] = useState<string>();
  const [document, setDocument] = useState<OpenDocument>();
  const [page, setPage] = useState(1);
  const [edits, setEdits] = useState<readonly Edit[]>([]);
  const [tool, setTool] = useState<EditorTool>();
  const [settings, setSettings] = useState<ToolSettings>(DEFAULT_SETTINGS);
  const status = usePdfAction();
  const { showError } = status;
  // Each pick gets a number, so that an earlier file that opens late is not shown over a later one.
  const pickNumber = useRef(0);

  // Leaving the page turns away a document still opening.
  useEffect(
    () => () => {
      pickNumber.current += 1;
    },
    [],
  );

  // The open document is released when it is replaced or the page is left.
  useEffect(() => {
    if (document === undefined) return;
    return () => void document.reading.close().catch(() => undefined);
  }, [document]);

  const open = async (file: File) => {
    const thisPick = ++pickNumber.current;
    setPickedName(file.name);
    showError(undefined);
    try {
      const source = new Uint8Array(await file.arrayBuffer());
      const reading = await openPdfForReading(new Blob([source.slice()]));
      if (thisPick !== pickNumber.current) {
        void reading.close();
        return;
      }
      setEdits([]);
      setPage(1);
      setDocument({ reading, fileName: file.name, source });
    } catch (error) {
      console.error("The PDF could not be opened:", error);
      if (thisPick === pickNumber.current) showError(failureMessage(error, OPEN_FAILURE));
    }
  };

  const closeDocument = () => {
    pickNumber.current += 1;
    setDocument(undefined);
    setPickedName(undefined);
    setEdits([]);
    setTool(undefined);
    setPage(1);
    showError(undefined);
  };

  const save = (opened: OpenDocument, toSave: readonly Edit[]) =>
    status.run(async () => {
      const edited = await editedDocument(opened.source, toSave);
      await savePdf(edited, editedFileName(opened.fileName));
    }, SAVE_FAILURE);

  const addEdit = useCallback((edit: Edit) => setEdits((list) => [...list, edit]), []);
  const renderFailed = useCallback(
    (error: unknown) => {
      console.error("The page could not be shown:", error);
      showError(failureMessage(error, OPEN_FAILURE));
    },
    [showError],
  );

  if (document === undefined) {
    return (
      <div className="tool-stack">
        <ToolSection label="Select PDF File">
          <PdfIntake onFilesSelected={([picked]) => picked && void open(picked)} />
          <p className="pdf-editor-file-name">{pickedName ?? "Select a PDF file to edit"}</p>
        </ToolSection>
        {status.error !== undefined && <ErrorLine>{status.error}</ErrorLine>}
      </div>
    );
  }

  const pageCount = document.reading.pageCount;
  return (
    <div className="tool-stack">
      <ToolSection className="pdf-editor-controls">
        <EditorToolbar
          tool={tool}
          onToolChange={setTool}
          editCount={edits.length}
          onUndo={() => setEdits((list) => list.slice(0, -1))}
          onClearAll={() => setEdits([])}
        />
        {tool !== undefined && (
          <ToolOptions tool={tool} settings={settings} onSettingsChange={(change) => setSettings((now) => ({ ...now, ...change }))} />
        )}
      </ToolSection>
      <ToolSection>
        <div className="pdf-editor-navigation">
          <SecondaryButton disabled={page <= 1} onClick={() => setPage((shown) => Math.max(1, shown - 1))}>
            ← Previous
          </SecondaryButton>
          <span className="pdf-editor-page-number">
            Page {page} of {pageCount}
          </span>
          <SecondaryButton disabled={page >= pageCount} onClick={() => setPage((shown) => Math.min(pageCount, shown + 1))}>
            Next →
          </SecondaryButton>
        </div>
        <PageView
          reading={document.reading}
          page={page}
          pageEdits={editsOfPage(edits, page)}
          tool={tool}
          settings={settings}
          onAddEdit={addEdit}
          onRenderError={renderFailed}
        />
      </ToolSection>
      <PdfActionButton
        status={status}
        busyLabel="Saving..."
        disabled={edits.length === 0}
        onClick={() => void save(document, edits)}
      >
        {saveCaption(edits.length)}
      </PdfActionButton>
      <SecondaryButton small={false} className="pdf-editor-load-different" onClick={closeDocument}>
        Load Different PDF
      </SecondaryButton>
    </div>
  );
}
