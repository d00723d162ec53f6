import { parseFloating } from "../../kits/numbers";

/** The four coordinate fields of the two point panels, as typed. */
export interface PointTexts {
  readonly x1: string;
  readonly y1: string;
  readonly x2: string;
  readonly y2: string;
}

export interface Points {
  readonly x1: number;
  readonly y1: number;
  readonly x2: number;
  readonly y2: number;
}

export const EMPTY_POINT_TEXTS: PointTexts = { x1: "", y1: "", x2: "", y2: "" };

/** The four coordinates, or undefined while any field does not hold a number. */
export function readPoints(texts: PointTexts): Points | undefined {
  const x1 = parseFloating(texts.x1);
  const y1 = parseFloating(texts.y1);
  const x2 = parseFloating(texts.x2);
  const y2 = parseFloating(texts.y2);
  if (x1 === undefined || y1 === undefined || x2 === undefined || y2 === undefined) return undefined;
  return { x1, y1, x2, y2 };
}
