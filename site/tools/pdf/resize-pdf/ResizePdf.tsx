import { useRef, useState } from "react";
import { CheckOption, ChoiceGroup, NumberField, SecondaryButton, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { saveBlob } from "../../image/saving";
import { PdfActionButton } from "../PdfActionButton";
import { PdfIntake } from "../PdfIntake";
import { openPdfForReading } from "../pdfReader";
import { failureMessage, usePdfAction } from "../usePdfAction";
import { resizeDocument } from "./resizeDocument";
import { SIZE_CHOICES, resizedFileName, resizedMessage, targetSize, type PageSize, type PageSizeKey } from "./resizePdf";

interface PdfInfo {
  readonly pageCount: number;
  readonly firstPage: PageSize;
}

interface ResizedPdf {
  readonly blob: Blob;
  readonly size: PageSize;
  readonly fileName: string;
}

const BAR = "\u00a0|\u00a0";

export default function ResizePdf() {
  const [file, setFile] = useState<File>();
  const [info, setInfo] = useState<PdfInfo>();
  const [sizeKey, setSizeKey] = useState<PageSizeKey>("a4");
  const [customWidth, setCustomWidth] = useState("595");
  const [customHeight, setCustomHeight] = useState("842");
  const [keepAspectRatio, setKeepAspectRatio] = useState(true);
  const [progress, setProgress] = useState(0);
  const [result, setResult] = useState<ResizedPdf>();
  const status = usePdfAction();
  // Each pick gets a number, so that a read or resize of an earlier file cannot land on a later one.
  const pickNumber = useRef(0);

  const pick = (picked: File) => {
    const thisPick = ++pickNumber.current;
    setFile(picked);
    setInfo(undefined);
    setResult(undefined);
    status.showError(undefined);
    void readInfo(picked).then(
      (read) => thisPick === pickNumber.current && setInfo(read),
      (error: unknown) => {
        console.error("The PDF could not be read:", error);
        if (thisPick === pickNumber.current) {
          status.showError(failureMessage(error, { fallback: "Failed to load PDF. Please ensure it is a valid PDF file." }));
        }
      },
    );
  };

  const resize = (chosen: File) =>
    status.run(
      async () => {
        const target = targetSize(sizeKey, customWidth, customHeight);
        if (!target.ok) throw new Error(target.error);
        const thisPick = pickNumber.current;
        setProgress(0);
        const blob = await resizeDocument(chosen, target.size, keepAspectRatio, setProgress);
        if (thisPick !== pickNumber.current) return;
        setResult({ blob, size: target.size, fileName: resizedFileName(chosen.name, sizeKey) });
      },
      { fallback: "An error occurred while resizing the PDF." },
    );

  return (
    <div className="tool-stack">
      <ToolSection label="Upload PDF">
        <PdfIntake chosenName={file?.name} onFilesSelected={([picked]) => picked && pick(picked)} />
      </ToolSection>
      {info !== undefined && (
        <ToolSection label="Current PDF Info">
          <p className="pdf-layout-info">
            <strong>Pages:</strong> {info.pageCount} {BAR} <strong>First Page Size:</strong>{" "}
            {Math.round(info.firstPage.width)} × {Math.round(info.firstPage.height)} pt
          </p>
        </ToolSection>
      )}
      <ToolSection label="Target Page Size">
        <ChoiceGroup label="Target Page Size" options={SIZE_CHOICES} value={sizeKey} onValueChange={setSizeKey} />
      </ToolSection>
      {sizeKey === "custom" && (
        <ToolSection label="Custom Dimensions (in points)">
          <TwoColumnRow>
            <NumberField
              label="Width (pt)"
              value={customWidth}
              onValueChange={setCustomWidth}
              min={1}
              placeholder="Width in points"
            />
            <NumberField
              label="Height (pt)"
              value={customHeight}
              onValueChange={setCustomHeight}
              min={1}
              placeholder="Height in points"
            />
          </TwoColumnRow>
          <p className="pdf-layout-note">1 inch = 72 points {BAR} 1 cm ≈ 28.35 points</p>
        </ToolSection>
      )}
      <ToolSection label="Options">
        <CheckOption checked={keepAspectRatio} onCheckedChange={setKeepAspectRatio}>
          Maintain aspect ratio (content will be centered and scaled uniformly)
        </CheckOption>
      </ToolSection>
      {status.busy && (
        <div className="pdf-layout-progress" role="status">
          <div className="pdf-layout-progress-line">
            <span>Resizing pages...</span>
            <span>{progress}%</span>
          </div>
          <div
            className="pdf-layout-progress-track"
            role="progressbar"
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={progress}
          >
            <div className="pdf-layout-progress-bar" style={{ width: `${progress}%` }} />
          </div>
        </div>
      )}
      <PdfActionButton
        status={status}
        disabled={file === undefined}
        busyLabel={`Resizing... ${progress}%`}
        onClick={() => file && void resize(file)}
      >
        Resize PDF
      </PdfActionButton>
      {result !== undefined && (
        <ToolSection label="Result">
          <p className="pdf-layout-success">{resizedMessage(result.size)}</p>
          <SecondaryButton onClick={() => saveBlob(result.blob, result.fileName)}>Download Resized PDF</SecondaryButton>
        </ToolSection>
      )}
    </div>
  );
}

async function readInfo(file: File): Promise<PdfInfo> {
  const reading = await openPdfForReading(file);
  try {
    return { pageCount: reading.pageCount, firstPage: await reading.pageSize(1, 1) };
  } finally {
    await reading.close();
  }
}
