import { useState } from "react";
import { ErrorLine, FileDropZone, NumberField, PrimaryButton, ToolSection } from "../../../frame/widgets";
import { ColorCellGrid } from "../../colour/ColorCellGrid";
import { ColorDetails } from "../../colour/ColorDetails";
import { failureMessage } from "../canvasWork";
import { useImageUpload, type LoadedImage } from "../useImageUpload";
import { colourCount, dominantColors } from "./dominantColors";
import { imagePixels } from "./imagePixels";

export default function GetColors() {
  const [countText, setCountText] = useState("8");
  const [colours, setColours] = useState<readonly string[]>();
  const [error, setError] = useState<string>();

  const extract = (loaded: LoadedImage, text: string) => {
    setError(undefined);
    try {
      setColours(dominantColors(imagePixels(loaded.image, loaded.width, loaded.height), colourCount(text)));
    } catch (failure) {
      setError(failureMessage(failure));
    }
  };
  const upload = useImageUpload((loaded) => extract(loaded, countText));
  const { loaded } = upload;

  return (
    <div className="tool-stack">
      <ToolSection label="Upload Image">
        <FileDropZone
          accept="image/*"
          title={loaded === undefined ? "Choose Image" : "Change Image"}
          onFilesSelected={upload.pick}
        />
        {upload.error !== undefined && <ErrorLine>{upload.error}</ErrorLine>}
      </ToolSection>
      <ToolSection label="Options">
        <NumberField label="Number of colors" value={countText} onValueChange={setCountText} min={1} max={20} step={1} />
      </ToolSection>
      {loaded !== undefined && <PrimaryButton onClick={() => extract(loaded, countText)}>Extract Colors</PrimaryButton>}
      {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      {colours !== undefined && (
        <ToolSection label={`Dominant Colors (${colours.length})`}>
          <ColorCellGrid colors={colours} />
          <div className="image-colours-details">
            {colours.map((hex, index) => (
              <ColorDetails key={index} hex={hex} />
            ))}
          </div>
        </ToolSection>
      )}
    </div>
  );
}
