import { ImageProcessingPanel, type ProcessImage } from "../ImageProcessingPanel";
import { rewritePixels } from "../pixels";
import { grayscalePixels } from "./grayscaleImage";

const grayscale: ProcessImage = (_canvas, context) => rewritePixels(context, grayscalePixels);

export default function GrayscaleImage() {
  return <ImageProcessingPanel process={grayscale} />;
}
