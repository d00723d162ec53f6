import { parseLeadingInteger } from "../../kits/numbers";
import { evenSize, type CropRegion } from "../transcoding/transcodeCommands";

export type CropPreset = "Free" | "1:1" | "4:3" | "16:9" | "9:16";

export const CROP_PRESETS: readonly CropPreset[] = ["Free", "1:1", "4:3", "16:9", "9:16"];

const RATIOS: Record<Exclude<CropPreset, "Free">, readonly [number, number]> = {
  "1:1": [1, 1],
  "4:3": [4, 3],
  "16:9": [16, 9],
  "9:16": [9, 16],
};

/** The region a preset selects in a W × H frame: the largest centred region of that shape, of even size. */
export function presetRegion(preset: CropPreset, frameWidth: number, frameHeight: number): CropRegion {
  if (preset === "Free") return { x: 0, y: 0, width: frameWidth, height: frameHeight };
  const [a, b] = RATIOS[preset];
  const ratio = a / b;
  let width = frameWidth;
  let height = Math.round(frameWidth / ratio);
  if (height > frameHeight) {
    height = frameHeight;
    width = Math.round(frameHeight * ratio);
  }
  width = evenSize(width);
  height = evenSize(height);
  return { x: Math.round((frameWidth - width) / 2), y: Math.round((frameHeight - height) / 2), width, height };
}

export interface CropFields {
  readonly x: string;
  readonly y: string;
  readonly width: string;
  readonly height: string;
}

export const fieldsOf = (region: CropRegion): CropFields => ({
  x: String(region.x),
  y: String(region.y),
  width: String(region.width),
  height: String(region.height),
});

const atLeast = (text: string, least: number) => Math.max(least, parseLeadingInteger(text) ?? least);

/** The fields read as integers: X and Y at least 0, width and height at least 2 (2 when empty). */
export function regionOf(fields: CropFields): CropRegion {
  return { x: atLeast(fields.x, 0), y: atLeast(fields.y, 0), width: atLeast(fields.width, 2), height: atLeast(fields.height, 2) };
}

export const outputLine = (region: CropRegion) => `Output: ${evenSize(region.width)} × ${evenSize(region.height)} px`;

export const frameLine = (width: number, height: number) => `Video: ${width} × ${height} px`;

/** Why the region cannot be cut from a W × H frame, or undefined. */
export function cropRegionProblem(region: CropRegion, frameWidth: number, frameHeight: number): string | undefined {
  return region.x + region.width > frameWidth || region.y + region.height > frameHeight
    ? "Crop region exceeds video dimensions."
    : undefined;
}

/** What the page says while it works, by the engine's step. */
export const CROP_STATUS = {
  loading: "Loading FFmpeg...",
  reading: "Reading video file...",
  running: "Cropping video...",
  done: "Done!",
} as const;
