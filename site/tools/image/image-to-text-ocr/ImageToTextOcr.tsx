import { useRef, useState } from "react";
import {
  ChoiceGroup,
  CopyButton,
  ErrorLine,
  FileDropZone,
  PrimaryButton,
  ResultTextArea,
  SecondaryButton,
  ToolSection,
} from "../../../frame/widgets";
import type { OcrLanguageCode } from "../../kits/engineManifest";
import { saveBlob } from "../saving";
import { useImageUpload, type LoadedImage } from "../useImageUpload";
import { failureText, OCR_LANGUAGES, progressPercent, progressStage } from "./ocrText";
import { recognizeText } from "./recognizeText";

export default function ImageToTextOcr() {
  const [language, setLanguage] = useState<OcrLanguageCode>("eng");
  const [text, setText] = useState<string>();
  const [progress, setProgress] = useState(0);
  const [working, setWorking] = useState(false);
  const runNumber = useRef(0);
  const upload = useImageUpload(() => {
    // A run still going belongs to the earlier image: its outcome is dropped.
    runNumber.current++;
    setWorking(false);
    setText(undefined);
  });
  const { loaded } = upload;

  const extract = async (image: LoadedImage) => {
    const run = ++runNumber.current;
    setWorking(true);
    setProgress(0);
    setText(undefined);
    const isCurrent = () => run === runNumber.current && upload.isCurrent(image);
    let outcome: string;
    try {
      outcome = await recognizeText(image.dataUrl, language, (value) => {
        if (isCurrent()) setProgress((current) => progressPercent(value, current));
      });
    } catch (failure) {
      outcome = failureText(failure);
    }
    if (!isCurrent()) return;
    setProgress(100);
    setText(outcome);
    setWorking(false);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Upload Image">
        <FileDropZone
          accept="image/*"
          title={loaded === undefined ? "Choose Image" : "Change Image"}
          description="Upload an image containing text (PNG, JPG, WebP)"
          onFilesSelected={upload.pick}
        />
        {upload.error !== undefined && <ErrorLine>{upload.error}</ErrorLine>}
        {loaded !== undefined && <img className="image-ocr-preview" src={loaded.dataUrl} alt="The picked image" />}
      </ToolSection>

      <ToolSection label="Language">
        <ChoiceGroup label="Language" options={OCR_LANGUAGES} value={language} onValueChange={setLanguage} />
      </ToolSection>

      {loaded !== undefined && (
        <PrimaryButton busy={working} busyLabel={`Extracting Text... ${progress}%`} onClick={() => void extract(loaded)}>
          Extract Text
        </PrimaryButton>
      )}

      {working && (
        <div role="status">
          <div
            className="image-ocr-progress"
            role="progressbar"
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={progress}
          >
            <div className="image-ocr-progress-bar" style={{ width: `${progress}%` }} />
          </div>
          <p className="image-ocr-stage">{progressStage(progress)}</p>
        </div>
      )}

      {!working && text !== undefined && text.trim() === "" && (
        <p className="image-ocr-stage">No text was found in this image.</p>
      )}

      {!working && text !== undefined && text.trim() !== "" && (
        <ToolSection label="Extracted Text">
          <ResultTextArea text={text} rows={10} aria-label="Extracted Text" />
          <div className="image-ocr-text-actions">
            <CopyButton text={text}>Copy Text</CopyButton>
            <SecondaryButton onClick={() => saveBlob(new Blob([text], { type: "text/plain" }), "extracted-text.txt")}>
              Download .txt
            </SecondaryButton>
          </div>
        </ToolSection>
      )}
    </div>
  );
}
