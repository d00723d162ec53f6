import { useState } from "react";
import { ErrorLine, FileDropZone, PrimaryButton, ToolSection } from "../../../frame/widgets";
import { failureMessage } from "../canvasWork";
import { decodeFileAsObjectUrl, ImageDecodingError } from "../imageFiles";
import { saveWithFileSaver } from "../saving";
import { useImageAction } from "../useImageAction";
import { UNREADABLE_IMAGE_MESSAGE } from "../useImageUpload";
import { zipFiles } from "../zip";
import { coverSquare, encodeFaviconSquare, faviconEntries } from "./faviconArchive";
import { ARCHIVE_NAME, FAVICON_CONTENTS } from "./faviconSet";

async function makeArchive(file: File): Promise<Blob> {
  const { url, image } = await decodeFileAsObjectUrl(file);
  try {
    if (image.naturalWidth === 0 || image.naturalHeight === 0) throw new ImageDecodingError("no pixels");
    const square = coverSquare(image);
    try {
      return await zipFiles(await faviconEntries((edge) => encodeFaviconSquare(square, edge)));
    } finally {
      square.width = square.height = 0;
    }
  } finally {
    URL.revokeObjectURL(url);
  }
}

export default function FaviconGenerator() {
  const [file, setFile] = useState<File>();
  const { working, error, setError, run } = useImageAction();

  const generate = (picked: File) =>
    run(async () => {
      try {
        await saveWithFileSaver(await makeArchive(picked), ARCHIVE_NAME);
      } catch (failure) {
        console.error("Favicon generation failed:", failure);
        // Shown in the page in place of a silent stop: the run's own line would be generic.
        setError(failure instanceof ImageDecodingError ? UNREADABLE_IMAGE_MESSAGE : failureMessage(failure));
      }
    });

  return (
    <div className="tool-stack">
      <div className="image-columns">
        <ToolSection label="Upload Master Image">
          <FileDropZone
            accept="image/*"
            onFilesSelected={(files) => {
              setFile(files[0]);
              setError(undefined);
            }}
          />
          {file !== undefined && <p className="image-favicon-picked">{file.name}</p>}
          <p className="image-favicon-note">For best results, upload a square image at least 512x512 pixels.</p>
          {file !== undefined && (
            <PrimaryButton busy={working !== undefined} busyLabel="Generating ZIP..." onClick={() => void generate(file)}>
              Generate Favicons (ZIP)
            </PrimaryButton>
          )}
          {error !== undefined && <ErrorLine>{error}</ErrorLine>}
        </ToolSection>
        <ToolSection label="What you get">
          <ul className="image-favicon-contents">
            {FAVICON_CONTENTS.map(([name, note]) => (
              <li key={name}>
                <span className="image-favicon-check" aria-hidden="true">
                  ✓
                </span>{" "}
                <strong>{name}</strong> {note}
              </li>
            ))}
          </ul>
        </ToolSection>
      </div>
    </div>
  );
}
