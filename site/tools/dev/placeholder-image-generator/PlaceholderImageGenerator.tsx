import { useMemo, useState } from "react";
import {
  CopyButton,
  downloadFile,
  FieldGroup,
  NumberField,
  SecondaryButton,
  TextInput,
  ToolSection,
  TwoColumnRow,
  useLiveInput,
} from "../../../frame/widgets";
import {
  imageTagHtml,
  placeholderFileName,
  placeholderSvg,
  previewText,
  readPixelSize,
  sizeText,
  svgDataUrl,
} from "./placeholderImage";
import "../dev.css";

export default function PlaceholderImageGenerator() {
  const [widthText, setWidthText] = useState("600");
  const [heightText, setHeightText] = useState("400");
  const [background, setBackground] = useState("#cccccc");
  const [textColour, setTextColour] = useState("#666666");
  const [customText, setCustomText] = useState("");
  // A very long pasted text is drawn once typing pauses, so that the keys never wait for the picture.
  const shownText = useLiveInput(customText);

  const width = readPixelSize(widthText);
  const height = readPixelSize(heightText);
  const svg = useMemo(
    () => placeholderSvg({ width, height, background, textColour, customText: shownText }),
    [width, height, background, textColour, shownText],
  );
  const dataUrl = useMemo(() => svgDataUrl(svg), [svg]);
  const previewUrl = useMemo(() => {
    const drawnText = previewText(shownText, width, height);
    if (drawnText === shownText) return dataUrl;
    return svgDataUrl(placeholderSvg({ width, height, background, textColour, customText: drawnText }));
  }, [dataUrl, width, height, background, textColour, shownText]);

  return (
    <div className="tool-stack">
      <div className="devcmp-columns">
        <ToolSection label="Settings">
          <TwoColumnRow>
            <NumberField label="Width (px)" value={widthText} onValueChange={setWidthText} min={1} step={1} />
            <NumberField label="Height (px)" value={heightText} onValueChange={setHeightText} min={1} step={1} />
          </TwoColumnRow>
          <TwoColumnRow>
            <FieldGroup label="Background">
              <TextInput type="color" className="devcmp-colour" value={background} onValueChange={setBackground} />
            </FieldGroup>
            <FieldGroup label="Text Color">
              <TextInput type="color" className="devcmp-colour" value={textColour} onValueChange={setTextColour} />
            </FieldGroup>
          </TwoColumnRow>
          <FieldGroup label="Custom Text (Optional)">
            <TextInput value={customText} placeholder={sizeText(width, height)} onValueChange={setCustomText} />
          </FieldGroup>
        </ToolSection>
        <ToolSection label="Preview">
          {/* Drawn as an image: nothing in the picture can run or react. */}
          <div className="devcmp-preview-frame">
            <img className="devcmp-preview" src={previewUrl} alt="Placeholder preview" />
          </div>
          <div className="devcmp-buttons">
            <CopyButton text={imageTagHtml(dataUrl)}>Copy HTML</CopyButton>
            <SecondaryButton
              onClick={() => downloadFile(new Blob([svg], { type: "image/svg+xml" }), placeholderFileName(width, height))}
            >
              Download SVG
            </SecondaryButton>
          </div>
        </ToolSection>
      </div>
    </div>
  );
}
