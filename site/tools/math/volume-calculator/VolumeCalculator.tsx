import { ShapeCalculator } from "../geometry/ShapeCalculator";
import { VOLUME_SHAPES } from "./volumeShapes";

export default function VolumeCalculator() {
  return <ShapeCalculator quantity="Volume" shapes={VOLUME_SHAPES} buttonLabel="Calculate Volume" />;
}
