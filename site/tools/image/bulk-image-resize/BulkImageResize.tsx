import { useState } from "react";
import {
  CheckOption,
  ErrorLine,
  FileDropZone,
  NumberField,
  PrimaryButton,
  SecondaryButton,
  ToolSection,
  TwoColumnRow,
  WorkingLine,
} from "../../../frame/widgets";
import { errorLineText } from "../canvasWork";
import { saveWithFileSaver } from "../saving";
import {
  bulkResizeTexts as texts,
  failureLine,
  kilobytesText,
  progressLine,
  readBox,
  resizeButtonLabel,
  selectedCountLine,
} from "./bulkImageResize";
import { FileResizeError, resizeIntoArchive } from "./resizeRun";

export default function BulkImageResize() {
  const [files, setFiles] = useState<readonly File[]>([]);
  const [maxWidthText, setMaxWidthText] = useState<string>(texts.defaultMaxWidth);
  const [maxHeightText, setMaxHeightText] = useState<string>(texts.defaultMaxHeight);
  const [keepAspectRatio, setKeepAspectRatio] = useState(true);
  const [progress, setProgress] = useState<string>();
  const [error, setError] = useState<string>();
  const working = progress !== undefined;

  const run = async () => {
    const box = readBox(maxWidthText, maxHeightText);
    setError(undefined);
    if (box === undefined) {
      setError(`❌ ${texts.badBox}`);
      return;
    }
    const list = files;
    setProgress(progressLine(1, list.length, list[0]?.name ?? ""));
    try {
      const archive = await resizeIntoArchive(list, box, keepAspectRatio, (index, file) =>
        setProgress(progressLine(index + 1, list.length, file.name)),
      );
      await saveWithFileSaver(archive, texts.archiveName);
    } catch (failure) {
      setError(failure instanceof FileResizeError ? failureLine(failure.fileName, failure.reason) : errorLineText(failure));
    } finally {
      setProgress(undefined);
    }
  };

  return (
    <div className="image-columns">
      <ToolSection label={texts.uploadHeading}>
        <div className="tool-stack">
          <FileDropZone
            accept="image/*"
            multiple
            maxFiles={texts.maxFilesPerPick}
            onFilesSelected={(picked) => setFiles((list) => [...list, ...picked])}
          />
          <p className="image-resize-count">{selectedCountLine(files.length)}</p>
          <TwoColumnRow>
            <NumberField label={texts.maxWidthLabel} value={maxWidthText} min={1} onValueChange={setMaxWidthText} />
            <NumberField label={texts.maxHeightLabel} value={maxHeightText} min={1} onValueChange={setMaxHeightText} />
          </TwoColumnRow>
          <CheckOption checked={keepAspectRatio} onCheckedChange={setKeepAspectRatio}>
            {texts.aspectOption}
          </CheckOption>
          <PrimaryButton disabled={files.length === 0} busy={working} busyLabel={texts.busyLabel} onClick={() => void run()}>
            {resizeButtonLabel(files.length)}
          </PrimaryButton>
          {progress !== undefined && <WorkingLine>{progress}</WorkingLine>}
          {error !== undefined && <ErrorLine>{error}</ErrorLine>}
          {files.length > 0 && (
            <div className="image-resize-clear">
              <SecondaryButton onClick={() => setFiles([])}>{texts.clearLabel}</SecondaryButton>
            </div>
          )}
        </div>
      </ToolSection>
      <ToolSection label={texts.filesHeading}>
        <div className="image-resize-file-box">
          {files.length === 0 ? (
            <p className="image-resize-no-files">{texts.noFiles}</p>
          ) : (
            <ul className="image-resize-file-list">
              {files.map((file, index) => (
                <li key={index} className="image-resize-file">
                  <span className="image-resize-file-name" title={file.name}>
                    {file.name}
                  </span>
                  <span className="image-resize-file-size">{kilobytesText(file.size)}</span>
                </li>
              ))}
            </ul>
          )}
        </div>
      </ToolSection>
    </div>
  );
}
