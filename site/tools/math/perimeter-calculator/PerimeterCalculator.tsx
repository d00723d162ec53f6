import { ShapeCalculator } from "../geometry/ShapeCalculator";
import { PERIMETER_SHAPES } from "./perimeterShapes";

export default function PerimeterCalculator() {
  return <ShapeCalculator quantity="Perimeter" shapes={PERIMETER_SHAPES} buttonLabel="Calculate Perimeter" />;
}
