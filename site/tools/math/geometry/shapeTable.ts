import { formatFixed, parseFloating } from "../../kits/numbers";

/** One shape of an area, volume or perimeter table. */
export interface Shape {
  readonly name: string;
  /** The labels of the shape's fields, in order; field i takes the text of slot i. */
  readonly fieldLabels: readonly string[];
  /** Shown after "Formula: ". */
  readonly formula: string;
  /** The measure from the field values, in the order of `fieldLabels`. */
  readonly compute: (...values: number[]) => number;
}

export interface ShapeResult {
  /** "Area (Circle)" */
  readonly label: string;
  readonly valueText: string;
  /** "Formula: π × r²" */
  readonly formulaLine: string;
}

/**
 * The shape's measure from the first slots, one per field, with fixed decimals; undefined while any of
 * those slots does not hold a number. Signs are not checked: a negative or zero dimension is computed as it is.
 */
export function shapeResult(
  quantity: string,
  shape: Shape,
  slotTexts: readonly string[],
  decimals: number,
): ShapeResult | undefined {
  const values: number[] = [];
  for (let index = 0; index < shape.fieldLabels.length; index++) {
    const value = parseFloating(slotTexts[index] ?? "");
    if (value === undefined) return undefined;
    values.push(value);
  }
  return {
    label: `${quantity} (${shape.name})`,
    valueText: formatFixed(shape.compute(...values), decimals),
    formulaLine: `Formula: ${shape.formula}`,
  };
}

/** The number of text slots a page keeps: enough for its shape with the most fields. */
export function slotCount(shapes: readonly Shape[]): number {
  return Math.max(...shapes.map((shape) => shape.fieldLabels.length));
}
