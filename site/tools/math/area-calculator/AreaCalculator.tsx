import { ShapeCalculator } from "../geometry/ShapeCalculator";
import { AREA_SHAPES } from "./areaShapes";

export default function AreaCalculator() {
  return <ShapeCalculator quantity="Area" shapes={AREA_SHAPES} buttonLabel="Calculate Area" />;
}
