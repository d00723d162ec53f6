import { useEffect, useState } from "react";
import { ErrorLine, PrimaryButton, TextArea, ToolSection } from "../../../frame/widgets";
import { ConverterColumns } from "../ConverterColumns";
import { decodeImage } from "../imageFiles";
import { epochMilliseconds, saveDataUrl } from "../saving";
import { decodedImageFileName, imageSourceFromBase64, isWellFormedDataUrl } from "./base64ToImage";

const INVALID_IMAGE_MESSAGE = "Invalid image data.";

export default function Base64ToImage() {
  const [text, setText] = useState("");
  const [decodingError, setDecodingError] = useState<string>();
  // The last address that decoded; the preview shows only that one.
  const [decodedSource, setDecodedSource] = useState<string>();
  const source = imageSourceFromBase64(text);
  // Text the web view cannot even parse as an address is refused without trying to load it.
  const wellFormed = source === undefined || isWellFormedDataUrl(source);
  const error = wellFormed ? decodingError : INVALID_IMAGE_MESSAGE;

  // Decoded apart from the page first, so that data which is no image never becomes a broken element.
  // Only as an image, too: markup in the data (an SVG's scripts, say) never runs.
  useEffect(() => {
    if (source === undefined || !wellFormed) return;
    let current = true;
    decodeImage(source).then(
      () => current && setDecodedSource(source),
      () => current && setDecodingError(INVALID_IMAGE_MESSAGE),
    );
    return () => {
      current = false;
    };
  }, [source, wellFormed]);

  const input = (
    <ToolSection label="Base64 Input">
      <div className="tool-stack">
        <TextArea
          monospace
          aria-label="Base64 Input"
          rows={15}
          spellCheck={false}
          placeholder="data:image/png;base64,iVBORw0KGgo..."
          value={text}
          onValueChange={(value) => {
            setText(value);
            setDecodingError(undefined);
          }}
        />
        {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      </div>
    </ToolSection>
  );

  return (
    <ConverterColumns input={input} resultLabel="Image Preview" placeholder="Paste a Base64 string to see the image.">
      {source !== undefined && (
        <>
          {decodedSource === source && (
            <div className="image-convert-frame">
              <img className="image-convert-image" src={source} alt="Decoded" />
            </div>
          )}
          <PrimaryButton onClick={() => saveDataUrl(source, decodedImageFileName(epochMilliseconds()))}>
            Download Image
          </PrimaryButton>
        </>
      )}
    </ConverterColumns>
  );
}
