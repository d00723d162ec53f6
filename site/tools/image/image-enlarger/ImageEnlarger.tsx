import { useState } from "react";
import {
  ChoiceGroup,
  ErrorLine,
  FileDropZone,
  NumberField,
  PrimaryButton,
  ResultLine,
  SecondaryButton,
  ToolSection,
  type Choice,
} from "../../../frame/widgets";
import { afterNextPaint, errorMessage } from "../canvasWork";
import { useBlobResult } from "../useBlobResult";
import { useImageUpload } from "../useImageUpload";
import { encodeScaledImage } from "../scaledImage";
import { saveBlob } from "../saving";
import {
  canEnlarge,
  enlargeButtonLabel,
  enlargedFileName,
  enlargedSize,
  enlargeFactor,
  enlargerTexts as texts,
  presetLabel,
  resultHeading,
  resultSizeLine,
  SCALE_PRESETS,
  type ScaleChoice,
} from "./imageEnlarger";

const SCALE_CHOICES: readonly Choice<ScaleChoice>[] = [
  ...SCALE_PRESETS.map((factor) => ({ value: factor, label: presetLabel(factor) })),
  { value: "custom", label: texts.customOption },
];

export default function ImageEnlarger() {
  const [choice, setChoice] = useState<ScaleChoice>(2);
  const [customText, setCustomText] = useState<string>(texts.customDefault);
  const [working, setWorking] = useState(false);
  const [error, setError] = useState<string>();
  const [savedFactor, setSavedFactor] = useState(2);
  const { result, setBlob } = useBlobResult();
  const { loaded: picked, error: loadError, pick } = useImageUpload();
  const factor = enlargeFactor(choice, customText);
  const shownError = error ?? loadError;

  const enlarge = async () => {
    if (picked === undefined || !canEnlarge(factor)) return;
    setWorking(true);
    setError(undefined);
    try {
      // Drawn on the frame after "Enlarging..." has been painted.
      await afterNextPaint();
      const size = enlargedSize(picked, factor);
      setBlob(await encodeScaledImage(picked.image, size, { type: "image/png", smoothing: "high" }), size);
      setSavedFactor(factor);
    } catch (failure) {
      setError(errorMessage(failure, texts.fallbackFailure));
    } finally {
      setWorking(false);
    }
  };

  return (
    <div className="tool-stack">
      <ToolSection label={texts.uploadHeading}>
        <FileDropZone
          accept="image/*"
          maxFiles={1}
          title={picked === undefined ? texts.chooseTitle : texts.changeTitle}
          description={texts.dropDescription}
          onFilesSelected={(files) => {
            // A new file clears the result and any error, whether or not it can be decoded.
            setBlob(undefined);
            setError(undefined);
            pick(files);
          }}
        />
      </ToolSection>
      <ToolSection label={texts.scaleHeading}>
        <ChoiceGroup label={texts.scaleHeading} options={SCALE_CHOICES} value={choice} onValueChange={setChoice} />
        {choice === "custom" && (
          <div className="image-resize-custom">
            <NumberField label={texts.customLabel} value={customText} min={1.1} max={20} step={0.1} onValueChange={setCustomText} />
          </div>
        )}
        {picked !== undefined && (
          <ResultLine className="image-resize-line">{resultSizeLine(enlargedSize(picked, factor), factor)}</ResultLine>
        )}
      </ToolSection>
      {shownError !== undefined && <ErrorLine>{shownError}</ErrorLine>}
      <PrimaryButton
        disabled={picked === undefined || !canEnlarge(factor)}
        busy={working}
        busyLabel={texts.busyLabel}
        onClick={() => void enlarge()}
      >
        {enlargeButtonLabel(factor)}
      </PrimaryButton>
      {result?.size !== undefined && (
        <ToolSection label={resultHeading(result.size)}>
          <div className="image-resize-frame">
            <img className="image-resize-result" src={result.url} alt="Enlarged" width={result.size.width} height={result.size.height} />
          </div>
          <div className="image-resize-actions">
            <SecondaryButton onClick={() => saveBlob(result.blob, enlargedFileName(savedFactor))}>{texts.downloadLabel}</SecondaryButton>
          </div>
        </ToolSection>
      )}
    </div>
  );
}
