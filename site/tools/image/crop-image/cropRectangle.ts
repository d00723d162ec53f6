import { parseLeadingInteger } from "../../kits/numbers";

/** A crop region in image pixels, held as real numbers and rounded only for display and the final crop. */
export interface CropRectangle {
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
}

export interface ImageSize {
  readonly width: number;
  readonly height: number;
}

export type CropHandle = "move" | "n" | "s" | "e" | "w" | "nw" | "ne" | "sw" | "se";

export const EDGE_HANDLES = ["n", "s", "e", "w"] as const;
export const CORNER_HANDLES = ["nw", "ne", "sw", "se"] as const;

export interface AspectPreset {
  readonly label: string;
  /** Width over height; undefined for "Free". */
  readonly ratio: number | undefined;
}

export const ASPECT_PRESETS: readonly AspectPreset[] = [
  { label: "Free", ratio: undefined },
  { label: "1:1", ratio: 1 },
  { label: "4:3", ratio: 4 / 3 },
  { label: "16:9", ratio: 16 / 9 },
  { label: "3:2", ratio: 1.5 },
  { label: "2:3", ratio: 2 / 3 },
  { label: "9:16", ratio: 9 / 16 },
];

/** The smallest side a crop may have, in image pixels. */
export const MINIMUM_CROP_SIDE = 10;

/** An image narrower or lower than the minimum can only be cropped to its own side. */
function minimumSide(imageSide: number): number {
  return Math.min(MINIMUM_CROP_SIDE, imageSide);
}

/** Brings a rectangle inside the image with sides of at least 10 pixels (or the image's side when smaller). */
export function clampRectangle({ x, y, w, h }: CropRectangle, { width, height }: ImageSize): CropRectangle {
  const clampedW = Math.max(minimumSide(width), Math.min(w, width));
  const clampedH = Math.max(minimumSide(height), Math.min(h, height));
  return {
    x: Math.max(0, Math.min(x, width - clampedW)),
    y: Math.max(0, Math.min(y, height - clampedH)),
    w: clampedW,
    h: clampedH,
  };
}

/** Fits the height to the width at the ratio, or the width to the full height when that is too tall. */
export function applyRatio(rectangle: CropRectangle, ratio: number, image: ImageSize): CropRectangle {
  const fittedHeight = Math.round(rectangle.w / ratio);
  const sized =
    fittedHeight <= image.height
      ? { ...rectangle, h: fittedHeight }
      : { ...rectangle, h: image.height, w: Math.round(image.height * ratio) };
  return clampRectangle(sized, image);
}

export function wholeImage({ width, height }: ImageSize): CropRectangle {
  return { x: 0, y: 0, w: width, h: height };
}

/** "Reset": the whole image, then the ratio if one is chosen. */
export function resetRectangle(image: ImageSize, ratio: number | undefined): CropRectangle {
  const whole = wholeImage(image);
  return ratio === undefined ? whole : applyRatio(whole, ratio, image);
}

export type CropField = "x" | "y" | "w" | "h";

/** A field typed: its integer (0 when unreadable) replaces that side or corner, then the ratio and the clamp. */
export function typeIntoField(
  rectangle: CropRectangle,
  field: CropField,
  text: string,
  ratio: number | undefined,
  image: ImageSize,
): CropRectangle {
  const typed = { ...rectangle, [field]: parseLeadingInteger(text) ?? 0 };
  return ratio === undefined ? clampRectangle(typed, image) : applyRatio(typed, ratio, image);
}

/**
 * The rectangle while a handle is dragged: `start` is the rectangle when the drag began and dx, dy
 * the pointer's movement since then in image pixels.
 */
export function dragRectangle(
  handle: CropHandle,
  start: CropRectangle,
  dx: number,
  dy: number,
  ratio: number | undefined,
  image: ImageSize,
): CropRectangle {
  if (handle === "move") return clampRectangle({ ...start, x: start.x + dx, y: start.y + dy }, image);
  let { x, y, w, h } = start;
  if (handle.includes("w")) {
    x = start.x + dx;
    w = start.w - dx;
  }
  if (handle.includes("e")) w = start.w + dx;
  if (handle.includes("n")) {
    y = start.y + dy;
    h = start.h - dy;
  }
  if (handle.includes("s")) h = start.h + dy;
  if (ratio !== undefined) {
    if (handle === "n" || handle === "s") w = Math.round(h * ratio);
    else if (handle === "e" || handle === "w" || Math.abs(w) / ratio > Math.abs(h)) h = Math.round(w / ratio);
    else w = Math.round(h * ratio);
  }
  const minimumW = minimumSide(image.width);
  const minimumH = minimumSide(image.height);
  if (w < minimumW) {
    w = minimumW;
    x = start.x + start.w - minimumW;
  }
  if (h < minimumH) {
    h = minimumH;
    y = start.y + start.h - minimumH;
  }
  return clampRectangle({ x, y, w, h }, image);
}

/** Shown image pixels per image pixel; 1 until the image is laid out. */
export function displayScale(shownWidth: number, imageWidth: number): number {
  return shownWidth > 0 && imageWidth > 0 ? shownWidth / imageWidth : 1;
}

/** The rectangle in whole pixels, as the fields show it and the crop cuts it. */
export function roundedRectangle({ x, y, w, h }: CropRectangle): CropRectangle {
  return { x: Math.round(x), y: Math.round(y), w: Math.round(w), h: Math.round(h) };
}

/** The label under the rectangle: "w × h". */
export function sizeLabel(rectangle: CropRectangle): string {
  const { w, h } = roundedRectangle(rectangle);
  return `${w} × ${h}`;
}

/** The whole-pixel region the crop cuts: the rounded rectangle, kept inside the image. */
export function cropRegion(rectangle: CropRectangle, image: ImageSize): CropRectangle {
  const { x, y, w, h } = roundedRectangle(rectangle);
  return { x, y, w: Math.min(w, image.width - x), h: Math.min(h, image.height - y) };
}
