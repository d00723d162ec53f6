import { useRef, useState } from "react";
import { ErrorLine, FieldGroup, FileDropZone, PrimaryButton, Select, ToolSection } from "../../../frame/widgets";
import { drawAndEncode } from "../canvasWork";
import { ConverterColumns } from "../ConverterColumns";
import type { ImageType } from "../encoding";
import { saveBlob } from "../saving";
import { useBlobResult } from "../useBlobResult";
import { useImageAction } from "../useImageAction";
import { useImageUpload, type LoadedImage } from "../useImageUpload";
import {
  CONVERSION_QUALITY,
  convertedFileName,
  DEFAULT_TARGET_TYPE,
  downloadLabel,
  TARGET_TYPE_OPTIONS,
} from "./formatConverter";

/** The image at its natural size encoded as `type`; JPEG, having no transparency, over white. */
function convertImage({ image, width, height }: LoadedImage, type: ImageType): Promise<Blob> {
  return drawAndEncode(
    width,
    height,
    (context) => {
      if (type === "image/jpeg") {
        context.fillStyle = "#ffffff";
        context.fillRect(0, 0, width, height);
      }
      context.drawImage(image, 0, 0);
    },
    type,
    CONVERSION_QUALITY,
  );
}

export default function FormatConverter() {
  const [targetType, setTargetType] = useState<ImageType>(DEFAULT_TARGET_TYPE);
  // The name of the file the loaded image came from, and of the last one picked (a later pick wins).
  const [fileName, setFileName] = useState("");
  const pickedName = useRef("");
  // The shown result's type and source name name its download, whatever is chosen or picked since.
  const [resultName, setResultName] = useState({ type: DEFAULT_TARGET_TYPE, source: "" });
  const { result, setBlob } = useBlobResult();
  const { working, error, setError, run } = useImageAction();
  const upload = useImageUpload(() => {
    setFileName(pickedName.current);
    setError(undefined);
  });
  const { loaded } = upload;
  // A conversion that ends after another pick is dropped.
  const pickCount = useRef(0);

  const pick = (files: File[]) => {
    if (files[0] === undefined) return;
    pickCount.current += 1;
    pickedName.current = files[0].name;
    setBlob(undefined);
    upload.pick(files);
  };

  const convert = () =>
    run(async () => {
      const pickNumber = pickCount.current;
      const type = targetType;
      const source = fileName;
      const blob = await convertImage(loaded!, type);
      if (pickNumber !== pickCount.current) return;
      setResultName({ type, source });
      setBlob(blob);
    });

  const input = (
    <ToolSection label="Upload Image">
      <div className="tool-stack">
        <FileDropZone accept="image/*" onFilesSelected={pick} />
        {upload.error !== undefined && <ErrorLine>{upload.error}</ErrorLine>}
        {loaded !== undefined && (
          <>
            <FieldGroup label="Convert To">
              <Select value={targetType} options={TARGET_TYPE_OPTIONS} onValueChange={setTargetType} />
            </FieldGroup>
            <PrimaryButton busy={working !== undefined} busyLabel="Converting..." onClick={() => void convert()}>
              Convert Format
            </PrimaryButton>
          </>
        )}
        {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      </div>
    </ToolSection>
  );

  return (
    <ConverterColumns input={input} placeholder="Upload and convert an image to see results.">
      {result !== undefined && (
        <>
          <div className="image-convert-frame image-convert-backdrop">
            <img className="image-convert-image" src={result.url} alt="Converted" />
          </div>
          <PrimaryButton onClick={() => saveBlob(result.blob, convertedFileName(resultName.source, resultName.type))}>
            {downloadLabel(resultName.type)}
          </PrimaryButton>
        </>
      )}
    </ConverterColumns>
  );
}
