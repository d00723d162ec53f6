import { useImageAction } from "../useImageAction";
import { useState } from "react";
import { ChoiceGroup, ErrorLine, FileDropZone, PrimaryButton, SecondaryButton, ToolSection } from "../../../frame/widgets";
import { drawAndEncode } from "../canvasWork";
import { useBlobResult } from "../useBlobResult";
import { useImageUpload, type LoadedImage } from "../useImageUpload";
import { saveBlob } from "../saving";
import { loadedSizeTitle, mergeLayout, type MergeDirection } from "./mergeLayout";

const DIRECTIONS = [
  { value: "horizontal" as const, label: " Horizontal" },
  { value: "vertical" as const, label: " Vertical" },
];

function mergeToBlob(first: LoadedImage, second: LoadedImage, direction: MergeDirection): Promise<Blob> {
  const layout = mergeLayout(first, second, direction);
  return drawAndEncode(layout.width, layout.height, (context) => {
    context.drawImage(first.image, 0, 0);
    context.drawImage(second.image, layout.secondX, layout.secondY);
  });
}

function ImageDropZone({ label, upload }: { readonly label: string; readonly upload: ReturnType<typeof useImageUpload> }) {
  return (
    <div className="form-group">
      <span className="form-label">{label}</span>
      <FileDropZone
        accept="image/*"
        title={upload.loaded === undefined ? label : loadedSizeTitle(upload.loaded)}
        description=""
        onFilesSelected={upload.pick}
      />
      {upload.error !== undefined && <ErrorLine>{upload.error}</ErrorLine>}
    </div>
  );
}

export default function MergeImages() {
  const first = useImageUpload(() => undefined);
  const second = useImageUpload(() => undefined);
  const [direction, setDirection] = useState<MergeDirection>("horizontal");
  const { result, setBlob } = useBlobResult();
  const { working, error, run } = useImageAction();

  const merge = () =>
    run(async () => {
      if (first.loaded === undefined || second.loaded === undefined) return;
      setBlob(await mergeToBlob(first.loaded, second.loaded, direction));
    });

  return (
    <div className="tool-stack">
      <ToolSection label="Images">
        <div className="image-merge-slots">
          <ImageDropZone label="Image 1" upload={first} />
          <ImageDropZone label="Image 2" upload={second} />
        </div>
      </ToolSection>
      <ToolSection label="Direction">
        <ChoiceGroup label="Direction" options={DIRECTIONS} value={direction} onValueChange={setDirection} />
      </ToolSection>
      {first.loaded !== undefined && second.loaded !== undefined && (
        <PrimaryButton busy={working !== undefined} busyLabel="Merging..." onClick={() => void merge()}>
          Merge
        </PrimaryButton>
      )}
      {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      {result !== undefined && (
        <ToolSection label="Result">
          <div className="image-crop-result-frame">
            <img className="image-crop-result image-corners-checkerboard" src={result.url} alt="Merged result" />
          </div>
          <div className="image-crop-downloads">
            <SecondaryButton onClick={() => saveBlob(result.blob, "merged.png")}>Download</SecondaryButton>
          </div>
        </ToolSection>
      )}
    </div>
  );
}
