import { useState } from "react";
import {
  CheckOption,
  ChoiceGroup,
  ErrorLine,
  FileDropZone,
  NumberField,
  PrimaryButton,
  SecondaryButton,
  ToolSection,
  TwoColumnRow,
} from "../../../frame/widgets";
import { saveBlob } from "../saving";
import { afterNextPaint, errorLineText } from "../canvasWork";
import { useBlobResult } from "../useBlobResult";
import { useImageUpload } from "../useImageUpload";
import { fieldLabel, linkedFieldText, originalSizeLine, resizeImageTexts as texts, resizeTarget, type SizeField, type SizeUnit } from "./resizeImage";
import { encodeScaledImage } from "../scaledImage";

const UNIT_CHOICES = [
  { value: "px", label: texts.pixelsOption },
  { value: "%", label: texts.percentOption },
] as const;

export default function ResizeImage() {
  const [unit, setUnit] = useState<SizeUnit>("px");
  const [widthText, setWidthText] = useState("");
  const [heightText, setHeightText] = useState("");
  const [locked, setLocked] = useState(true);
  const [working, setWorking] = useState(false);
  const [error, setError] = useState<string>();
  const { result, setBlob } = useBlobResult();
  const { loaded: picked, error: loadError, pick } = useImageUpload((size) => {
    setWidthText(String(size.width));
    setHeightText(String(size.height));
  });

  const changeField = (field: SizeField, text: string) => {
    const [setChanged, setOther] = field === "width" ? [setWidthText, setHeightText] : [setHeightText, setWidthText];
    setChanged(text);
    if (!locked || picked === undefined) return;
    const other = linkedFieldText(text, field, unit, picked);
    if (other !== undefined) setOther(other);
  };

  const resize = async () => {
    if (picked === undefined) return;
    setWorking(true);
    setError(undefined);
    try {
      await afterNextPaint();
      const size = resizeTarget(widthText, heightText, unit, picked);
      setBlob(await encodeScaledImage(picked.image, size, { type: "image/png" }), size);
    } catch (failure) {
      setError(errorLineText(failure));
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
          onFilesSelected={pick}
        />
        {picked !== undefined && <p className="image-resize-original">{originalSizeLine(picked)}</p>}
      </ToolSection>
      {loadError !== undefined && <ErrorLine>{loadError}</ErrorLine>}
      <ToolSection label={texts.sizeHeading}>
        <ChoiceGroup label={texts.sizeHeading} options={UNIT_CHOICES} value={unit} onValueChange={setUnit} />
        <TwoColumnRow className="image-resize-fields">
          <NumberField label={fieldLabel("width", unit)} value={widthText} min={1} onValueChange={(text) => changeField("width", text)} />
          <NumberField label={fieldLabel("height", unit)} value={heightText} min={1} onValueChange={(text) => changeField("height", text)} />
        </TwoColumnRow>
        <CheckOption checked={locked} onCheckedChange={setLocked}>
          {texts.lockOption}
        </CheckOption>
      </ToolSection>
      <PrimaryButton disabled={picked === undefined} busy={working} busyLabel={texts.busyLabel} onClick={() => void resize()}>
        {texts.resizeLabel}
      </PrimaryButton>
      {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      {result?.size !== undefined && (
        <ToolSection label={texts.resultHeading}>
          <div className="image-resize-frame">
            <img className="image-resize-result" src={result.url} alt="Resized" width={result.size.width} height={result.size.height} />
          </div>
          <div className="image-resize-actions">
            <SecondaryButton onClick={() => saveBlob(result.blob, texts.fileName)}>{texts.downloadLabel}</SecondaryButton>
          </div>
        </ToolSection>
      )}
    </div>
  );
}
