import { useEffect, useRef, useState } from "react";
import {
  ErrorLine,
  FieldGroup,
  FileDropZone,
  NumberField,
  PrimaryButton,
  SecondaryButton,
  TextInput,
  ToolSection,
  TwoColumnRow,
} from "../../../frame/widgets";
import { afterNextPaint, drawAndEncode } from "../canvasWork";
import { ColourField } from "../filterControls";
import { saveBlob } from "../saving";
import { useBlobResult } from "../useBlobResult";
import { useImageAction } from "../useImageAction";
import { useImageUpload } from "../useImageUpload";
import { drawMeme, INITIAL_STYLE, type MemeStyle } from "./memeText";

export default function MemeGenerator() {
  const [top, setTop] = useState("");
  const [bottom, setBottom] = useState("");
  const [style, setStyle] = useState<MemeStyle>(INITIAL_STYLE);
  const { result, setBlob } = useBlobResult();
  const { working, error, setError, run } = useImageAction();
  const upload = useImageUpload(() => setBlob(undefined));
  const { loaded } = upload;
  const preview = useRef<HTMLCanvasElement>(null);

  useEffect(() => {
    const canvas = preview.current;
    if (loaded === undefined || canvas === null) return;
    canvas.width = loaded.width;
    canvas.height = loaded.height;
    const context = canvas.getContext("2d");
    if (context !== null)
      drawMeme(
        context,
        loaded.image,
        loaded.width,
        loaded.height,
        top,
        bottom,
        style,
      );
  }, [loaded, top, bottom, style]);

  const pick = (files: File[]) => {
    setBlob(undefined);
    setError(undefined);
    upload.pick(files);
  };

  const generate = () =>
    run(async () => {
      const source = loaded!;
      await afterNextPaint();
      const blob = await drawAndEncode(source.width, source.height, (context) =>
        drawMeme(
          context,
          source.image,
          source.width,
          source.height,
          top,
          bottom,
          style,
        ),
      );
      if (upload.isCurrent(source)) setBlob(blob);
    });

  const changeStyle = (change: Partial<MemeStyle>) =>
    setStyle((current) => ({ ...current, ...change }));

  return (
    <div className="tool-stack">
      <ToolSection label="Upload Image">
        <FileDropZone
          accept="image/*"
          title={loaded === undefined ? "Choose Image" : "Change Image"}
          onFilesSelected={pick}
        />
        {upload.error !== undefined && <ErrorLine>{upload.error}</ErrorLine>}
      </ToolSection>
      {loaded !== undefined && (
        <>
          <ToolSection label="Meme Text">
            <TwoColumnRow>
              <FieldGroup label="Top Text">
                <TextInput
                  placeholder="TOP TEXT"
                  value={top}
                  onValueChange={setTop}
                />
              </FieldGroup>
              <FieldGroup label="Bottom Text">
                <TextInput
                  placeholder="BOTTOM TEXT"
                  value={bottom}
                  onValueChange={setBottom}
                />
              </FieldGroup>
            </TwoColumnRow>
          </ToolSection>
          <ToolSection label="Style">
            <TwoColumnRow>
              <NumberField
                label="Font Size"
                min={12}
                max={200}
                step={1}
                value={style.fontSize}
                onValueChange={(fontSize) => changeStyle({ fontSize })}
              />
              <NumberField
                label="Stroke Width"
                min={0}
                max={10}
                step={1}
                value={style.strokeWidth}
                onValueChange={(strokeWidth) => changeStyle({ strokeWidth })}
              />
            </TwoColumnRow>
            <TwoColumnRow>
              <ColourField
                label="Font Color"
                value={style.fontColour}
                onValueChange={(fontColour) => changeStyle({ fontColour })}
              />
              <ColourField
                label="Stroke Color"
                value={style.strokeColour}
                onValueChange={(strokeColour) => changeStyle({ strokeColour })}
              />
            </TwoColumnRow>
          </ToolSection>
          <ToolSection label="Preview">
            <div className="image-meme-frame">
              <canvas
                ref={preview}
                className="image-meme-preview"
                aria-label="Meme preview"
              />
            </div>
          </ToolSection>
          <PrimaryButton
            busy={working !== undefined}
            busyLabel="Generating..."
            onClick={() => void generate()}
          >
            Generate Meme
          </PrimaryButton>
        </>
      )}
      {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      {result !== undefined && (
        <ToolSection label="Result">
          <div className="image-meme-frame">
            <img
              className="image-meme-result"
              src={result.url}
              alt="Generated meme"
            />
          </div>
          <div className="image-meme-actions">
            <SecondaryButton onClick={() => saveBlob(result.blob, "meme.png")}>
              Download Meme
            </SecondaryButton>
          </div>
        </ToolSection>
      )}
    </div>
  );
}
