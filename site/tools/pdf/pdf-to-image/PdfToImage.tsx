import { useRef, useState } from "react";
import { FieldGroup, FileDropZone, PrimaryButton, Select, SliderField, ToolSection } from "../../../frame/widgets";
import { saveWithFileSaver } from "../../image/saving";
import { PageProgressLine, usePageProgress } from "../pageProgress";
import { FORMAT_OPTIONS, SCALE_RANGE, archiveName, pagesToImageArchive, type PageImageType } from "./pdfToImage";

const FAILURE_ALERT = "Error converting PDF. See console for details.";

export default function PdfToImage() {
  const [file, setFile] = useState<File>();
  const [type, setType] = useState<PageImageType>("image/png");
  const [scale, setScale] = useState<number>(SCALE_RANGE.initial);
  const [busy, setBusy] = useState(false);
  const running = useRef(false);
  const pages = usePageProgress();

  const convert = async (chosen: File) => {
    if (running.current) return;
    running.current = true;
    setBusy(true);
    try {
      const archive = await pagesToImageArchive(chosen, type, scale, pages.report);
      await saveWithFileSaver(archive, archiveName(chosen.name));
    } catch (error) {
      console.error("PDF to Image conversion error:", error);
      window.alert(FAILURE_ALERT);
    } finally {
      running.current = false;
      setBusy(false);
      pages.clear();
    }
  };

  return (
    <div className="tool-stack">
      <div className="pdf-image-columns">
        <ToolSection label="Upload PDF">
          <FileDropZone accept="application/pdf" maxFiles={1} onFilesSelected={([picked]) => setFile(picked)} />
          {file !== undefined && (
            <div className="pdf-image-options">
              <FieldGroup label="Image Format">
                <Select options={FORMAT_OPTIONS} value={type} onValueChange={setType} />
              </FieldGroup>
              <SliderField
                label={`Resolution Scale (${scale}x)`}
                value={scale}
                min={SCALE_RANGE.min}
                max={SCALE_RANGE.max}
                step={SCALE_RANGE.step}
                onValueChange={setScale}
              />
              <p className="pdf-image-note">Higher scale yields sharper text but increases processing time and file size.</p>
              <PrimaryButton busy={busy} busyLabel="Processing PDF..." onClick={() => void convert(file)}>
                Convert to Images (ZIP)
              </PrimaryButton>
              <PageProgressLine progress={pages.progress} verb="Rendering" />
            </div>
          )}
        </ToolSection>
        <ToolSection label="Information">
          <div className="pdf-image-information">
            <p>
              <strong>100% Private:</strong> Your PDF is processed entirely in your web browser. No files are uploaded to any
              server.
            </p>
            <p>
              <strong>How it works:</strong> We use an embedded PDF rendering engine to draw each page of your document onto a
              high-resolution digital canvas, which is then captured as a standard image file.
            </p>
            <p>
              <strong>Output:</strong> You will receive a single ZIP archive containing all the generated image files
              sequentially named.
            </p>
          </div>
        </ToolSection>
      </div>
    </div>
  );
}
