import { ImageProcessingPanel, type ProcessImage } from "../ImageProcessingPanel";
import { rewritePixels } from "../pixels";
import { invertPixels } from "./invertImageColors";

const invert: ProcessImage = (_canvas, context) => rewritePixels(context, invertPixels);

export default function InvertImageColors() {
  return <ImageProcessingPanel process={invert} />;
}
