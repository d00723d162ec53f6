import { useRef, useState } from "react";
import { CheckOption, FieldGroup, TextInput, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { PdfActionButton } from "../PdfActionButton";
import { PdfIntake } from "../PdfIntake";
import { loadPdfForEditing, savePdf } from "../pdfDocuments";
import { openPdfForReading } from "../pdfReader";
import { failureMessage, usePdfAction } from "../usePdfAction";
import { CropPreview } from "./CropPreview";
import {
  NO_PAGES_MESSAGE,
  anyMargin,
  cropAllPages,
  croppedFileName,
  croppedSizeText,
  marginValue,
  roundToHundredths,
  type CropMargins,
} from "./cropPdf";

interface PageInformation {
  readonly pageCount: number;
  readonly firstPage: { readonly width: number; readonly height: number };
}

type Side = "top" | "right" | "bottom" | "left";

const allSides = (text: string): Record<Side, string> => ({ top: text, right: text, bottom: text, left: text });

const NO_MARGINS = allSides("0");

export default function CropPdf() {
  const [file, setFile] = useState<File>();
  const [information, setInformation] = useState<PageInformation>();
  // The first page drawn, null when it could not be drawn.
  const [preview, setPreview] = useState<HTMLCanvasElement | null>();
  const [marginTexts, setMarginTexts] = useState(NO_MARGINS);
  const [sameForAll, setSameForAll] = useState(false);
  const status = usePdfAction();
  // Each pick gets a number, so that what is read of an earlier file cannot land on a later one.
  const pickNumber = useRef(0);

  const margins: CropMargins = {
    top: marginValue(marginTexts.top),
    right: marginValue(marginTexts.right),
    bottom: marginValue(marginTexts.bottom),
    left: marginValue(marginTexts.left),
  };

  const pick = (picked: File) => {
    const thisPick = ++pickNumber.current;
    const current = () => thisPick === pickNumber.current;
    setFile(picked);
    setInformation(undefined);
    setPreview(undefined);
    status.showError(undefined);
    void readInformation(picked).then(
      (read) => {
        if (!current()) return;
        setInformation(read);
        setMarginTexts(NO_MARGINS);
        void renderFirstPage(picked).then(
          (canvas) => current() && setPreview(canvas),
          (error: unknown) => {
            console.error("The first page could not be drawn:", error);
            if (current()) setPreview(null);
          },
        );
      },
      (error: unknown) => {
        console.error("The PDF could not be read:", error);
        if (current()) status.showError(failureMessage(error, { fallback: "Failed to read PDF file." }));
      },
    );
  };

  const crop = (chosen: File) =>
    status.run(
      async () => {
        const document = await loadPdfForEditing(chosen);
        cropAllPages(document, margins);
        await savePdf(document, croppedFileName(chosen.name));
      },
      { fallback: "An error occurred while cropping the PDF." },
    );

  const marginField = (side: Side, label: string) => (
    <FieldGroup label={label}>
      <TextInput
        type="number"
        min={0}
        step="any"
        value={marginTexts[side]}
        disabled={sameForAll && side !== "top"}
        onValueChange={(text) =>
          setMarginTexts((texts) => (sameForAll ? allSides(text) : { ...texts, [side]: text }))
        }
      />
    </FieldGroup>
  );

  return (
    <div className="tool-stack">
      <ToolSection label="Upload PDF">
        <PdfIntake chosenName={file?.name} onFilesSelected={([picked]) => picked && pick(picked)} />
      </ToolSection>
      {information !== undefined && (
        <ToolSection label="Page Information">
          <p className="pdf-layout-info">
            <strong>Pages:</strong> {information.pageCount}
          </p>
          <p className="pdf-layout-info">
            <strong>Page Size:</strong> {roundToHundredths(information.firstPage.width)} ×{" "}
            {roundToHundredths(information.firstPage.height)} pts
          </p>
        </ToolSection>
      )}
      <ToolSection label="Crop Margins (points)" className="pdf-layout-margins">
        <CheckOption
          checked={sameForAll}
          onCheckedChange={(checked) => {
            if (checked) setMarginTexts((texts) => allSides(texts.top));
            setSameForAll(checked);
          }}
        >
          Same for all sides
        </CheckOption>
        <TwoColumnRow>
          {marginField("top", "Top")}
          {marginField("right", "Right")}
        </TwoColumnRow>
        <TwoColumnRow>
          {marginField("bottom", "Bottom")}
          {marginField("left", "Left")}
        </TwoColumnRow>
      </ToolSection>
      {information !== undefined && (
        <CropPreview canvas={preview} page={information.firstPage} margins={margins}>
          {anyMargin(margins) && (
            <p className="formula-display">Cropped size: {croppedSizeText(information.firstPage, margins)} pts</p>
          )}
        </CropPreview>
      )}
      <PdfActionButton
        status={status}
        disabled={file === undefined}
        busyLabel="Cropping..."
        onClick={() => file && void crop(file)}
      >
        Crop PDF &amp; Download
      </PdfActionButton>
    </div>
  );
}

async function readInformation(file: File): Promise<PageInformation> {
  const document = await loadPdfForEditing(file);
  const first = document.getPages()[0];
  if (first === undefined) throw new Error(NO_PAGES_MESSAGE);
  return { pageCount: document.getPageCount(), firstPage: first.getSize() };
}

async function renderFirstPage(file: File): Promise<HTMLCanvasElement> {
  const reading = await openPdfForReading(file);
  try {
    return await reading.renderPage(1, 1);
  } finally {
    await reading.close();
  }
}
