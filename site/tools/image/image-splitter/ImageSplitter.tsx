import { useImageAction } from "../useImageAction";
import { useEffect, useState } from "react";
import {
  ErrorLine,
  NumberField,
  PrimaryButton,
  ResultLine,
  SecondaryButton,
  ToolSection,
  TwoColumnRow,
} from "../../../frame/widgets";
import { drawAndEncode } from "../canvasWork";
import { ImageUploadSection } from "../ImageUploadSection";
import { useImageUpload, type LoadedImage } from "../useImageUpload";
import { saveBlob, saveWithFileSaver } from "../saving";
import { zipFiles } from "../zip";
import { gridCount, gridLine, gridProblem, pieceRegions, splitGrid, type PieceRegion, type SplitGrid } from "./splitGrid";

interface Piece extends PieceRegion {
  readonly blob: Blob;
  readonly url: string;
}

interface Split {
  readonly columns: number;
  readonly pieces: readonly Piece[];
}

/** Cuts every piece into its own canvas and encodes it as PNG, one after another, telling how many are done. */
async function splitImage(loaded: LoadedImage, grid: SplitGrid, onProgress: (done: number) => void): Promise<Piece[]> {
  const { pieceWidth, pieceHeight } = grid;
  const pieces: Piece[] = [];
  try {
    for (const region of pieceRegions(grid)) {
      const blob = await drawAndEncode(pieceWidth, pieceHeight, (context) =>
        context.drawImage(loaded.image, region.x, region.y, pieceWidth, pieceHeight, 0, 0, pieceWidth, pieceHeight),
      );
      pieces.push({ ...region, blob, url: URL.createObjectURL(blob) });
      onProgress(pieces.length);
    }
  } catch (error) {
    for (const piece of pieces) URL.revokeObjectURL(piece.url);
    throw error;
  }
  return pieces;
}

export default function ImageSplitter() {
  const [columnsText, setColumnsText] = useState("3");
  const [rowsText, setRowsText] = useState("3");
  const [split, setSplit] = useState<Split>();
  const { working, error, setError, run } = useImageAction<"split" | "zip">();
  const [piecesDone, setPiecesDone] = useState(0);
  const upload = useImageUpload(() => {
    setSplit(undefined);
    setError(undefined);
  });
  const { loaded } = upload;

  // Each split's object URLs live until the next split, a new image or the page closing.
  useEffect(
    () => (split === undefined ? undefined : () => split.pieces.forEach((piece) => URL.revokeObjectURL(piece.url))),
    [split],
  );

  const grid =
    loaded === undefined ? undefined : splitGrid(loaded.width, loaded.height, gridCount(columnsText), gridCount(rowsText));

  const splitNow = () =>
    run(async () => {
      if (loaded === undefined || grid === undefined) return;
      const problem = gridProblem(grid);
      if (problem !== undefined) {
        setError(problem);
        return;
      }
      setPiecesDone(0);
      const pieces = await splitImage(loaded, grid, setPiecesDone);
      if (upload.isCurrent(loaded)) setSplit({ columns: grid.columns, pieces });
      else pieces.forEach((piece) => URL.revokeObjectURL(piece.url));
    }, "split");

  const downloadAll = (pieces: readonly Piece[]) =>
    run(async () => {
      const archive = await zipFiles(pieces.map((piece) => ({ name: piece.fileName, data: piece.blob })));
      await saveWithFileSaver(archive, "image-pieces.zip");
    }, "zip");

  return (
    <div className="tool-stack">
      <ImageUploadSection loaded={loaded} error={upload.error} onFilesSelected={upload.pick}>
        {loaded !== undefined && (
          <div className="image-crop-result-frame">
            <img className="image-split-preview" src={loaded.dataUrl} alt="Preview" />
          </div>
        )}
      </ImageUploadSection>
      {grid !== undefined && (
        <>
          <ToolSection label="Grid Size">
            <TwoColumnRow>
              <NumberField label="Columns" value={columnsText} onValueChange={setColumnsText} min={1} max={20} step={1} />
              <NumberField label="Rows" value={rowsText} onValueChange={setRowsText} min={1} max={20} step={1} />
            </TwoColumnRow>
            <ResultLine>{gridLine(grid)}</ResultLine>
          </ToolSection>
          <PrimaryButton
            busy={working === "split"}
            busyLabel={`Splitting... ${piecesDone} / ${grid.columns * grid.rows}`}
            disabled={working !== undefined}
            onClick={() => void splitNow()}
          >
            Split Image
          </PrimaryButton>
        </>
      )}
      {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      {split !== undefined && (
        <ToolSection
          label={`Result (${split.pieces.length} pieces)`}
          actions={
            <SecondaryButton busy={working === "zip"} busyLabel="Preparing ZIP..." onClick={() => void downloadAll(split.pieces)}>
              Download All (ZIP)
            </SecondaryButton>
          }
        >
          <div className="image-split-pieces" style={{ gridTemplateColumns: `repeat(${split.columns}, minmax(0, 1fr))` }}>
            {split.pieces.map((piece) => (
              <button
                key={piece.number}
                type="button"
                className="image-split-piece"
                title={piece.fileName}
                onClick={() => saveBlob(piece.blob, piece.fileName)}
              >
                <img src={piece.url} alt={`Piece ${piece.number}`} />
                <span className="image-split-badge">{piece.number}</span>
              </button>
            ))}
          </div>
          <p className="image-split-note">Click on any piece to download it individually</p>
        </ToolSection>
      )}
    </div>
  );
}
