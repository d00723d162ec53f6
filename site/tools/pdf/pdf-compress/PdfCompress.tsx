import { useState } from "react";
import { ChoiceGroup, FieldGroup, ToolSection } from "../../../frame/widgets";
import { compressToSize } from "../../image/compression";
import { encodeCanvas } from "../../image/encoding";
import { saveWithFileSaver } from "../../image/saving";
import { PdfActionButton } from "../PdfActionButton";
import { PdfIntake } from "../PdfIntake";
import { PageProgressLine, usePageProgress } from "../pageProgress";
import { openPdfForReading } from "../pdfReader";
import { usePdfAction } from "../usePdfAction";
import { compressedName, compressPdf, LEVEL_CHOICES, sizeOutcome, type CompressionLevel, type CompressSteps } from "./compressPdf";

const pageSteps: CompressSteps = {
  async open(file) {
    const reading = await openPdfForReading(file);
    return {
      pageCount: reading.pageCount,
      pageSize: reading.pageSize,
      close: reading.close,
      async renderJpeg(pageNumber, scale) {
        const canvas = await reading.renderPage(pageNumber, scale);
        try {
          return await encodeCanvas(canvas, "image/jpeg", 1);
        } finally {
          // Only one rendered page is held at a time.
          canvas.width = 0;
          canvas.height = 0;
        }
      },
    };
  },
  compress: compressToSize,
};

export default function PdfCompress() {
  const [file, setFile] = useState<File>();
  const [level, setLevel] = useState<CompressionLevel>("recommended");
  const [outcome, setOutcome] = useState<ReturnType<typeof sizeOutcome>>();
  const status = usePdfAction();
  const pages = usePageProgress();

  const compress = (chosen: File) =>
    status.run(
      async () => {
        setOutcome(undefined);
        try {
          const document = await compressPdf(chosen, level, pageSteps, pages.report);
          const bytes = await document.save();
          await saveWithFileSaver(new Blob([bytes as Uint8Array<ArrayBuffer>], { type: "application/pdf" }), compressedName(chosen.name));
          setOutcome(sizeOutcome(chosen.size, bytes.length));
        } catch (error) {
          console.error("PDF Compression error:", error);
          window.alert("Error compressing PDF. See console for details.");
        } finally {
          pages.clear();
        }
      },
      { fallback: "Error compressing PDF. See console for details." },
    );

  return (
    <div className="tool-stack">
      <div className="pdf-images-columns">
        <div className="tool-stack">
          <ToolSection label="Upload PDF">
            <PdfIntake
              chosenName={file?.name}
              onFilesSelected={([picked]) => {
                setFile(picked);
                setOutcome(undefined);
              }}
            />
            {file !== undefined && (
              <div className="pdf-images-options">
                <FieldGroup label="Compression Level">
                  <ChoiceGroup options={LEVEL_CHOICES} value={level} onValueChange={setLevel} />
                </FieldGroup>
                <p className="pdf-images-note">
                  This tool re-renders every page as an image to bypass hidden PDF bloat. Resulting files will not have selectable
                  text.
                </p>
                <PdfActionButton status={status} busyLabel="Re-rendering & Compressing PDF..." onClick={() => void compress(file)}>
                  Compress PDF
                </PdfActionButton>
                <PageProgressLine progress={pages.progress} verb="Compressing" />
                {outcome !== undefined && (
                  <p className={outcome.smaller ? "pdf-images-outcome" : "pdf-images-outcome pdf-images-not-smaller"} role="status">
                    {outcome.text}
                  </p>
                )}
              </div>
            )}
          </ToolSection>
        </div>
        <ToolSection label="How Compression Works" className="pdf-images-explainer">
          <p>
            <strong>The Problem:</strong> PDFs often contain hidden high-resolution images, unused fonts, and invisible layers that
            bloat the file size.
          </p>
          <p>
            <strong>Our Solution:</strong> By safely rendering each page to an image and strictly compressing those images using
            advanced Web Workers, we guarantee a massive file size reduction.
          </p>
          <p>
            <strong className="pdf-images-warning">⚠️ Important Limitation:</strong> Because the final PDF is composed of compressed
            images, the text will no longer be selectable or searchable.
          </p>
        </ToolSection>
      </div>
    </div>
  );
}
