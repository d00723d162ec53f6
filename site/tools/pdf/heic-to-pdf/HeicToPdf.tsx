import { useEffect, useRef, useState } from "react";
import { ErrorLine, FileDropZone, PrimaryButton, ToolSection } from "../../../frame/widgets";
import { decodeHeic, encodePicture } from "../../image/heicDecoder";
import { savePdf } from "../pdfDocuments";
import { failureMessage } from "../usePdfAction";
import { HEIC_JPEG_QUALITY, HEIC_SUCCESS, heicFilesToPdf, heicPdfName, selectedHeicLine, type HeicProgress } from "./heicToPdf";

const CONVERT_FAILURE = { fallback: "An error occurred while converting HEIC to PDF." };

export default function HeicToPdf() {
  const [files, setFiles] = useState<readonly File[]>([]);
  const [working, setWorking] = useState(false);
  const [progress, setProgress] = useState<HeicProgress>();
  const [error, setError] = useState<string>();
  // A pick stops the run in progress, whose later reports and outcome are then dropped.
  const stopRun = useRef<AbortController>(undefined);
  useEffect(() => () => stopRun.current?.abort(), []);

  const pick = (picked: File[]) => {
    stopRun.current?.abort();
    setWorking(false);
    setFiles(picked);
    setError(undefined);
    setProgress(undefined);
  };

  const convert = async () => {
    if (files.length === 0 || working) return;
    const stop = new AbortController();
    stopRun.current = stop;
    const report = (next: HeicProgress) => {
      if (!stop.signal.aborted) setProgress(next);
    };
    setWorking(true);
    setError(undefined);
    try {
      const steps = {
        decode: (file: File) => decodeHeic(file, stop.signal),
        encodeJpeg: (picture: Parameters<typeof encodePicture>[0]) => encodePicture(picture, "jpg", HEIC_JPEG_QUALITY),
      };
      const document = await heicFilesToPdf(files, steps, report);
      if (stop.signal.aborted) return;
      await savePdf(document, heicPdfName(files));
      report({ status: "Done! PDF downloaded.", progress: 100 });
    } catch (caught) {
      if (stop.signal.aborted) return;
      console.error("HEIC to PDF conversion failed:", caught);
      setError(failureMessage(caught, CONVERT_FAILURE));
    } finally {
      if (!stop.signal.aborted) setWorking(false);
    }
  };

  const percent = progress?.progress ?? 0;
  return (
    <div className="tool-stack">
      <ToolSection label="Upload HEIC Files">
        <FileDropZone
          accept=".heic,.heif,image/heic,image/heif"
          multiple
          title={files.length > 0 ? "Change Files" : "Choose HEIC Files"}
          description="Drag & drop HEIC/HEIF files here, or click to browse"
          onFilesSelected={pick}
        />
        <p className="pdf-images-count">{selectedHeicLine(files)}</p>
      </ToolSection>
      {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      {working && (
        <ToolSection label="Progress">
          <p className="pdf-images-status" role="status">
            {progress?.status ?? ""}
          </p>
          <div className="pdf-images-progress">
            <div className="pdf-images-track" role="progressbar" aria-valuemin={0} aria-valuemax={100} aria-valuenow={percent}>
              <div className="pdf-images-bar" style={{ width: `${percent}%` }} />
            </div>
            <span className="pdf-images-percent">{percent}%</span>
          </div>
        </ToolSection>
      )}
      <PrimaryButton busy={working} busyLabel="Converting..." disabled={files.length === 0} onClick={() => void convert()}>
        Convert to PDF
      </PrimaryButton>
      {!working && progress?.progress === 100 && <p className="pdf-images-success">{HEIC_SUCCESS}</p>}
    </div>
  );
}
