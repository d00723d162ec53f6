import { useRef, useState } from "react";
import { ErrorLine, FileDropZone, PrimaryButton, ResultGrid, ResultItem, SliderField, ToolSection } from "../../../frame/widgets";
import { compressToSize } from "../compression";
import { ConverterColumns } from "../ConverterColumns";
import { saveBlob } from "../saving";
import { useBlobResult } from "../useBlobResult";
import { useImageAction } from "../useImageAction";
import {
  compressedFileName,
  compressionFailureMessage,
  compressionOptions,
  fileSizeText,
  qualityPercent,
  savedPercent,
} from "./imageCompressor";

export default function ImageCompressor() {
  const [file, setFile] = useState<File>();
  const [quality, setQuality] = useState(0.8);
  const { result, setBlob } = useBlobResult();
  const { working, error, setError, run } = useImageAction();
  // Work on a file replaced meanwhile is dropped.
  const currentFile = useRef<File>(undefined);

  const pick = (files: readonly File[]) => {
    const picked = files[0];
    if (picked === undefined) return;
    currentFile.current = picked;
    setFile(picked);
    setBlob(undefined);
    setError(undefined);
  };

  const compress = () =>
    run(async () => {
      const source = file!;
      setBlob(undefined);
      try {
        const compressed = await compressToSize(source, compressionOptions(quality));
        if (currentFile.current === source) setBlob(compressed);
      } catch (failure) {
        if (currentFile.current === source) setError(compressionFailureMessage(failure));
      }
    });

  const input = (
    <ToolSection label="Upload Image">
      <div className="tool-stack">
        <FileDropZone accept="image/*" onFilesSelected={pick} />
        {file !== undefined && (
          <>
            <SliderField className="image-convert-slider"
              label={`Compression Quality (${qualityPercent(quality)}%)`}
              value={quality}
              min={0.1}
              max={1}
              step={0.1}
              onValueChange={setQuality}
            />
            <PrimaryButton busy={working !== undefined} busyLabel="Compressing..." onClick={() => void compress()}>
              Compress Image
            </PrimaryButton>
          </>
        )}
        {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      </div>
    </ToolSection>
  );

  const shown = working === undefined && file !== undefined ? result : undefined;
  return (
    <ConverterColumns
      input={input}
      placeholder={working !== undefined ? "Processing..." : "Upload and compress an image to see results."}
    >
      {shown !== undefined && file !== undefined && (
        <>
          <ResultGrid className="image-convert-sizes">
            <ResultItem label="Original Size">{fileSizeText(file.size)}</ResultItem>
            <ResultItem label="Compressed Size">{fileSizeText(shown.blob.size)}</ResultItem>
            <ResultItem label="Saved">{savedPercent(file.size, shown.blob.size)}%</ResultItem>
          </ResultGrid>
          <div className="image-convert-frame">
            <img className="image-convert-image" src={shown.url} alt="Compressed" />
          </div>
          <PrimaryButton onClick={() => saveBlob(shown.blob, compressedFileName(file.name))}>
            Download Compressed Image
          </PrimaryButton>
        </>
      )}
    </ConverterColumns>
  );
}
