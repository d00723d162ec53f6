import { useEffect, useRef, useState, type MouseEvent } from "react";
import { ErrorLine, FileDropZone, SecondaryButton, ToolSection } from "../../../frame/widgets";
import { rgbToHex } from "../../colour/colour";
import { ColorDetails } from "../../colour/ColorDetails";
import { useImageUpload, type LoadedImage } from "../useImageUpload";
import { canvasPoint, pickerCanvasSize } from "./pickPosition";

export default function ImageColorPicker() {
  const [image, setImage] = useState<LoadedImage>();
  const [picked, setPicked] = useState<string>();
  const canvasRef = useRef<HTMLCanvasElement>(null);
  const upload = useImageUpload((loaded) => {
    setImage(loaded);
    setPicked(undefined);
  });

  // Drawn once the canvas is on screen, and again for each new image.
  useEffect(() => {
    const canvas = canvasRef.current;
    if (image === undefined || canvas === null) return;
    const size = pickerCanvasSize(image.width, image.height);
    canvas.width = size.width;
    canvas.height = size.height;
    canvas.getContext("2d", { willReadFrequently: true })?.drawImage(image.image, 0, 0, size.width, size.height);
  }, [image]);

  const pick = (event: MouseEvent<HTMLCanvasElement>) => {
    const canvas = event.currentTarget;
    const context = canvas.getContext("2d", { willReadFrequently: true });
    const box = canvas.getBoundingClientRect();
    if (context === null || box.width === 0 || box.height === 0) return;
    const { x, y } = canvasPoint({ x: event.clientX, y: event.clientY }, box, canvas);
    const [red = 0, green = 0, blue = 0] = context.getImageData(x, y, 1, 1).data;
    setPicked(rgbToHex(red, green, blue));
  };

  const changeImage = () => {
    setImage(undefined);
    setPicked(undefined);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Upload Image">
        {image === undefined ? (
          <>
            <FileDropZone accept="image/*" title="Choose Image" onFilesSelected={upload.pick} />
            {upload.error !== undefined && <ErrorLine>{upload.error}</ErrorLine>}
          </>
        ) : (
          <>
            <div className="image-colours-picker-frame">
              <canvas ref={canvasRef} className="image-colours-picker-canvas" aria-label="Image: click to pick a color" onClick={pick} />
            </div>
            <div className="image-colours-picker-actions">
              <SecondaryButton onClick={changeImage}>Change Image</SecondaryButton>
            </div>
          </>
        )}
      </ToolSection>
      {picked !== undefined && (
        <ToolSection label="Picked Color">
          <div className="image-colours-picked-swatch" style={{ backgroundColor: picked }} />
          <ColorDetails hex={picked} />
        </ToolSection>
      )}
    </div>
  );
}
