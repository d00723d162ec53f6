import { useRef, useState } from "react";
import { ErrorLine, FileDropZone, PrimaryButton, SliderField, ToolSection } from "../../../frame/widgets";
import { drawAndEncode } from "../canvasWork";
import { ConverterColumns } from "../ConverterColumns";
import { decodeFileAsDataUrl } from "../imageFiles";
import { saveBlob } from "../saving";
import { useBlobResult } from "../useBlobResult";
import { useImageAction } from "../useImageAction";
import { UNREADABLE_IMAGE_MESSAGE } from "../useImageUpload";
import { pngFileName, SCALE_RANGE, scaledSize } from "./svgToPng";

interface PickedSvg {
  readonly name: string;
  readonly image: HTMLImageElement;
}

export default function SvgToPng() {
  const [svg, setSvg] = useState<PickedSvg>();
  const [scale, setScale] = useState<number>(SCALE_RANGE.initial);
  const [pickError, setPickError] = useState<string>();
  const { result, setBlob } = useBlobResult();
  const { working, error, setError, run } = useImageAction();
  const pickCount = useRef(0);

  // The SVG is decoded as an image, so scripts and event handlers in it never run.
  const pick = async (files: readonly File[]) => {
    const file = files[0];
    if (file === undefined) return;
    const pickNumber = ++pickCount.current;
    setSvg(undefined);
    setBlob(undefined);
    setError(undefined);
    setPickError(undefined);
    try {
      const { image } = await decodeFileAsDataUrl(file);
      if (pickNumber !== pickCount.current) return;
      setSvg({ name: file.name, image });
    } catch {
      if (pickNumber !== pickCount.current) return;
      setSvg(undefined);
      setPickError(UNREADABLE_IMAGE_MESSAGE);
    }
  };

  const convert = () =>
    run(async () => {
      const pickNumber = pickCount.current;
      const { image } = svg!;
      const size = scaledSize(image.naturalWidth, image.naturalHeight, scale);
      const blob = await drawAndEncode(size.width, size.height, (context) => {
        context.scale(scale, scale);
        context.drawImage(image, 0, 0);
      });
      if (pickNumber === pickCount.current) setBlob(blob);
    });

  const input = (
    <ToolSection label="Upload SVG">
      <div className="tool-stack">
        <FileDropZone accept=".svg,image/svg+xml" onFilesSelected={(files) => void pick(files)} />
        {pickError !== undefined && <ErrorLine>{pickError}</ErrorLine>}
        {svg !== undefined && (
          <>
            <SliderField className="image-convert-slider"
              label={`Scale Factor (Resolution Multiplier): ${scale}x`}
              value={scale}
              min={SCALE_RANGE.min}
              max={SCALE_RANGE.max}
              step={1}
              onValueChange={setScale}
            />
            <PrimaryButton busy={working !== undefined} busyLabel="Converting..." onClick={() => void convert()}>
              Convert to PNG
            </PrimaryButton>
          </>
        )}
        {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      </div>
    </ToolSection>
  );

  return (
    <ConverterColumns input={input} placeholder="Upload an SVG file to convert it.">
      {result !== undefined && svg !== undefined && (
        <>
          <div className="image-convert-frame image-convert-backdrop">
            <img className="image-convert-image" src={result.url} alt="Converted PNG" />
          </div>
          <PrimaryButton onClick={() => saveBlob(result.blob, pngFileName(svg.name))}>
            Download High-Res PNG
          </PrimaryButton>
        </>
      )}
    </ConverterColumns>
  );
}
