import { useRef, useState } from "react";
import { CopyButton, ErrorLine, FileDropZone, ResultTextArea, ToolSection } from "../../../frame/widgets";
import { ConverterColumns } from "../ConverterColumns";
import { decodeImage, readAsDataUrl } from "../imageFiles";
import { UNREADABLE_IMAGE_MESSAGE } from "../useImageUpload";

const UNREADABLE_FILE_MESSAGE = "❌ This file could not be read.";

export default function ImageToBase64() {
  const [dataUrl, setDataUrl] = useState<string>();
  const [previewShown, setPreviewShown] = useState(false);
  const [error, setError] = useState<string>();
  const pickCount = useRef(0);

  // The output is the file's data URL as it is; the preview only shows it when it decodes as an image.
  const pick = async (files: readonly File[]) => {
    const file = files[0];
    if (file === undefined) return;
    const pickNumber = ++pickCount.current;
    const isCurrent = () => pickNumber === pickCount.current;
    setError(undefined);
    let read: string;
    try {
      read = await readAsDataUrl(file);
    } catch {
      if (!isCurrent()) return;
      setDataUrl(undefined);
      setPreviewShown(false);
      setError(UNREADABLE_FILE_MESSAGE);
      return;
    }
    if (!isCurrent()) return;
    setDataUrl(read);
    setPreviewShown(false);
    const decoded = await decodeImage(read).then(
      (image) => image.naturalWidth > 0 && image.naturalHeight > 0,
      () => false,
    );
    if (!isCurrent()) return;
    setPreviewShown(decoded);
    if (!decoded) setError(UNREADABLE_IMAGE_MESSAGE);
  };

  const input = (
    <>
      <ToolSection label="Upload Image">
        <div className="tool-stack">
          <FileDropZone accept="image/*" onFilesSelected={(files) => void pick(files)} />
          {error !== undefined && <ErrorLine>{error}</ErrorLine>}
        </div>
      </ToolSection>
      {dataUrl !== undefined && previewShown && (
        <ToolSection label="Preview">
          <div className="image-convert-frame">
            <img className="image-convert-preview" src={dataUrl} alt="Preview" />
          </div>
        </ToolSection>
      )}
    </>
  );

  return (
    <ConverterColumns input={input} resultLabel="Base64 Output" placeholder="Upload an image to generate Base64.">
      {dataUrl !== undefined && (
        <>
          <ResultTextArea monospace className="image-convert-base64-output" aria-label="Base64 Output" text={dataUrl} />
          <CopyButton primary text={dataUrl}>
            Copy Base64
          </CopyButton>
        </>
      )}
    </ConverterColumns>
  );
}
