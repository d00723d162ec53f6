import { useRef, useState } from "react";
import { ErrorLine, FileDropZone, PrimaryButton, ToolSection } from "../../../frame/widgets";
import { drawAndEncode } from "../canvasWork";
import { decodeFileAsDataUrl } from "../imageFiles";
import { saveBlob } from "../saving";
import { useImageAction } from "../useImageAction";
import { UNREADABLE_IMAGE_MESSAGE } from "../useImageUpload";
import {
  EXIF_READ_OPTIONS,
  NO_EXIF_MESSAGE,
  defaultQuality,
  exifRows,
  strippedFileName,
  strippedImageType,
  type ExifRow,
} from "./exifTags";

type Reading = { readonly file: File; readonly rows: readonly ExifRow[] };

/** The file's tags; a file the reader does not understand has none. */
async function readTags(file: File): Promise<ExifRow[]> {
  const exifr = await import("exifr");
  try {
    return exifRows(await exifr.parse(await file.arrayBuffer(), EXIF_READ_OPTIONS));
  } catch {
    return [];
  }
}

/** Drawn on a canvas of its natural size and encoded afresh, which carries none of the file's metadata. */
async function saveWithoutMetadata(file: File, image: HTMLImageElement): Promise<void> {
  const type = strippedImageType(file.type);
  const blob = await drawAndEncode(
    image.naturalWidth,
    image.naturalHeight,
    (context) => context.drawImage(image, 0, 0),
    type,
    defaultQuality(type),
  );
  saveBlob(blob, strippedFileName(file.name));
}

export default function ExifViewer() {
  const [reading, setReading] = useState<Reading>();
  const [readError, setReadError] = useState<string>();
  const { working, error, setError, run } = useImageAction();
  const pickCount = useRef(0);

  const pick = async (files: readonly File[]) => {
    const file = files[0];
    if (file === undefined) return;
    const pickNumber = ++pickCount.current;
    setError(undefined);
    setReadError(undefined);
    try {
      const rows = await readTags(file);
      if (pickNumber === pickCount.current) setReading({ file, rows });
    } catch (failure) {
      if (pickNumber !== pickCount.current) return;
      setReading(undefined);
      setReadError(`❌ The metadata reader could not be loaded: ${failure instanceof Error ? failure.message : String(failure)}`);
    }
  };

  const download = (file: File) =>
    run(async () => {
      let image: HTMLImageElement;
      try {
        image = (await decodeFileAsDataUrl(file)).image;
      } catch {
        setError(UNREADABLE_IMAGE_MESSAGE);
        return;
      }
      await saveWithoutMetadata(file, image);
    });

  const hasTags = reading !== undefined && reading.rows.length > 0;
  return (
    <div className="tool-stack">
      <div className="image-columns">
      <ToolSection label="Upload Image">
        <FileDropZone accept="image/jpeg,image/tiff" onFilesSelected={(files) => void pick(files)} />
        {readError !== undefined && <ErrorLine>{readError}</ErrorLine>}
        {hasTags && (
          <PrimaryButton
            className="image-exif-download"
            busy={working !== undefined}
            busyLabel="Processing..."
            onClick={() => void download(reading.file)}
          >
            Download Image without Metadata
          </PrimaryButton>
        )}
        {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      </ToolSection>
      <ToolSection label="Metadata Results">
        <div className="image-exif-results">
          {reading === undefined ? (
            <p className="image-exif-placeholder">Upload a JPEG or TIFF image to view its EXIF metadata.</p>
          ) : hasTags ? (
            <table className="image-exif-table">
              <tbody>
                {reading.rows.map(({ name, value }) => (
                  <tr key={name}>
                    <th scope="row">{name}</th>
                    <td>{value}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          ) : (
            <p className="image-exif-error">{NO_EXIF_MESSAGE}</p>
          )}
        </div>
      </ToolSection>
      </div>
    </div>
  );
}
