import { useEffect, useId, useRef, useState } from "react";
import { ErrorLine, FileDropZone, PrimaryButton, SecondaryButton, ToolSection } from "../../frame/widgets";
import { decodeHeic, encodePicture } from "./heicDecoder";
import { heicResultNames, nameAndSize, selectedFileLine, type HeicTarget } from "./heicNames";
import { saveBlob } from "./saving";

interface HeicResult {
  readonly blob: Blob;
  readonly url: string;
  readonly name: string;
}

const DEFAULT_JPG_QUALITY = 92;
/** Browsers drop downloads started in one go; "Download All" leaves a moment between them. */
const DOWNLOAD_SPACING_MS = 200;

function releaseResults(results: readonly HeicResult[]) {
  for (const result of results) URL.revokeObjectURL(result.url);
}

/** The HEIC converter page for one target format: pick, (quality,) convert, then each picture with its download. */
export function HeicConverter({ target }: { readonly target: HeicTarget }) {
  const [file, setFile] = useState<File>();
  const [quality, setQuality] = useState(DEFAULT_JPG_QUALITY);
  const [results, setResults] = useState<readonly HeicResult[]>([]);
  const [error, setError] = useState<string>();
  const [working, setWorking] = useState(false);
  const runNumber = useRef(0);
  const stopRun = useRef<AbortController>(undefined);
  const sliderId = useId();

  useEffect(() => () => releaseResults(results), [results]);
  useEffect(() => () => stopRun.current?.abort(), []);

  const pick = (files: File[]) => {
    // A conversion still running belongs to the earlier file: it is stopped and its outcome dropped.
    runNumber.current++;
    stopRun.current?.abort();
    setWorking(false);
    setFile(files[0]);
    setResults([]);
    setError(undefined);
  };

  const convert = async () => {
    if (file === undefined) return;
    const run = ++runNumber.current;
    const stop = new AbortController();
    stopRun.current = stop;
    setWorking(true);
    setError(undefined);
    setResults([]);
    const made: HeicResult[] = [];
    try {
      const pictures = await decodeHeic(file, stop.signal);
      const names = heicResultNames(file.name, pictures.length, target);
      for (const [index, picture] of pictures.entries()) {
        const blob = await encodePicture(picture, target, quality / 100);
        if (run !== runNumber.current) break;
        made.push({ blob, url: URL.createObjectURL(blob), name: names[index] ?? "" });
      }
      if (run !== runNumber.current) {
        releaseResults(made);
        return;
      }
      setResults(made);
    } catch (failure) {
      releaseResults(made);
      if (run !== runNumber.current) return;
      setError(failure instanceof Error ? failure.message : String(failure));
    } finally {
      if (run === runNumber.current) setWorking(false);
    }
  };

  const downloadAll = async () => {
    for (const [index, result] of results.entries()) {
      if (index > 0) await new Promise((resolve) => setTimeout(resolve, DOWNLOAD_SPACING_MS));
      saveBlob(result.blob, result.name);
    }
  };

  const label = target === "jpg" ? "JPG" : "PNG";
  return (
    <div className="tool-stack">
      <ToolSection label="Upload HEIC Image">
        <FileDropZone
          accept=".heic,.heif,image/heic,image/heif"
          title={file === undefined ? "Choose HEIC File" : "Change File"}
          description="Select a .heic or .heif image file"
          onFilesSelected={pick}
        />
        {file !== undefined && <p className="image-heic-selected">{selectedFileLine(file)}</p>}
      </ToolSection>

      {target === "jpg" ? (
        <ToolSection label="Quality">
          <label className="form-label" htmlFor={sliderId}>
            JPG Quality: {quality}%
          </label>
          <input
            id={sliderId}
            type="range"
            className="form-range image-heic-quality"
            min={1}
            max={100}
            step={1}
            value={quality}
            onChange={(event) => setQuality(Number(event.target.value))}
          />
          <div className="image-heic-quality-ends">
            <span>1% (smallest)</span>
            <span>100% (best quality)</span>
          </div>
        </ToolSection>
      ) : (
        <ToolSection>
          <p className="image-heic-note">
            PNG is a lossless format — no quality setting needed. Your image will be converted at full quality.
          </p>
        </ToolSection>
      )}

      {file !== undefined && (
        <PrimaryButton busy={working} busyLabel="Converting..." onClick={() => void convert()}>
          Convert to {label}
        </PrimaryButton>
      )}

      {error !== undefined && <ErrorLine>Conversion failed: {error}</ErrorLine>}

      {results.length > 0 && (
        <ToolSection label={results.length > 1 ? "Results" : "Result"}>
          <div className="image-heic-results">
            {results.map((result) => (
              <figure key={result.url} className="image-heic-result">
                <img src={result.url} alt={result.name} />
                <figcaption>
                  <span className="image-heic-result-name">{nameAndSize(result.name, result.blob.size)}</span>
                  <SecondaryButton onClick={() => saveBlob(result.blob, result.name)}>Download</SecondaryButton>
                </figcaption>
              </figure>
            ))}
          </div>
          {results.length > 1 && <PrimaryButton onClick={() => void downloadAll()}>Download All</PrimaryButton>}
        </ToolSection>
      )}
    </div>
  );
}
