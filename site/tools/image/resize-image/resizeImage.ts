import { parseFloating, parseLeadingInteger } from "../../kits/numbers";
import type { PixelSize } from "../pixelSize";

export type { PixelSize } from "../pixelSize";

export type SizeUnit = "px" | "%";


export type SizeField = "width" | "height";

export const resizeImageTexts = {
  uploadHeading: "Upload Image",
  chooseTitle: "Choose Image",
  changeTitle: "Change Image",
  sizeHeading: "New Size",
  pixelsOption: " Pixels",
  percentOption: " Percent",
  lockOption: " Lock aspect ratio",
  resizeLabel: "Resize",
  busyLabel: "Resizing...",
  resultHeading: "Result",
  downloadLabel: "Download",
  fileName: "resized.png",
} as const;

export function fieldLabel(field: SizeField, unit: SizeUnit): string {
  return `${field === "width" ? "Width" : "Height"} (${unit})`;
}

/** "Original: 800 × 600 px" */
export function originalSizeLine({ width, height }: PixelSize): string {
  return `Original: ${width} × ${height} px`;
}

/**
 * With the aspect ratio locked, the text the other field takes when one field changes: in pixels the
 * proportional value, rounded; in percent the same text. Undefined leaves the other field as it is (the
 * changed text is not a number yet, or the image has no width or height to scale by).
 */
export function linkedFieldText(changedText: string, changed: SizeField, unit: SizeUnit, natural: PixelSize): string | undefined {
  if (natural.width <= 0 || natural.height <= 0) return undefined;
  if (unit === "%") return changedText;
  const value = parseFloating(changedText);
  if (value === undefined) return undefined;
  const other =
    changed === "width"
      ? Math.round((value * natural.height) / natural.width)
      : Math.round((value * natural.width) / natural.height);
  return Number.isFinite(other) ? String(other) : undefined;
}

/** A field's leading integer when it is positive; otherwise undefined. */
function positiveInteger(text: string): number | undefined {
  const value = parseLeadingInteger(text);
  return value !== undefined && value > 0 ? value : undefined;
}

/**
 * The pixel size a resize produces. A field that is empty, unreadable or not positive stands for the
 * natural size (its pixels, or 100 %). Percentages are of the natural size, rounded; the result is at
 * least one pixel each way, so that a tiny percentage still makes an image.
 */
export function resizeTarget(widthText: string, heightText: string, unit: SizeUnit, natural: PixelSize): PixelSize {
  const scaled = (text: string, naturalLength: number) => {
    if (unit === "px") return positiveInteger(text) ?? naturalLength;
    const percent = positiveInteger(text) ?? 100;
    return Math.max(1, Math.round((naturalLength * percent) / 100));
  };
  return { width: scaled(widthText, natural.width), height: scaled(heightText, natural.height) };
}
