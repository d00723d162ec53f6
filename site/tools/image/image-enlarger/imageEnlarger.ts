import { parseFloating, shortestNumberText } from "../../kits/numbers";
import type { PixelSize } from "../resize-image/resizeImage";

export const SCALE_PRESETS = [2, 3, 4, 6, 8] as const;
export type ScaleChoice = (typeof SCALE_PRESETS)[number] | "custom";

export const enlargerTexts = {
  uploadHeading: "Upload Image",
  chooseTitle: "Choose Image",
  changeTitle: "Change Image",
  dropDescription: "JPG, PNG, WebP, BMP, SVG supported",
  scaleHeading: "Scale Factor",
  customOption: "Custom",
  customLabel: "Custom Scale",
  customDefault: "2",
  busyLabel: "Enlarging...",
  downloadLabel: "Download",
  fallbackFailure: "Failed to enlarge image.",
} as const;

export const presetLabel = (factor: number) => `${factor}x`;

/** The factor in use: the preset, or the custom text as a number (2 when it is empty or not a number). */
export function enlargeFactor(choice: ScaleChoice, customText: string): number {
  if (choice !== "custom") return choice;
  return parseFloating(customText) ?? 2;
}

/** Only a factor above 1 enlarges. */
export const canEnlarge = (factor: number) => factor > 1;

export function enlargedSize(natural: PixelSize, factor: number): PixelSize {
  return { width: Math.round(natural.width * factor), height: Math.round(natural.height * factor) };
}

const factorText = (factor: number) => shortestNumberText(factor);

/** "Result: 1600 × 1200 px (2x enlargement)" */
export function resultSizeLine(size: PixelSize, factor: number): string {
  return `Result: ${size.width} × ${size.height} px (${factorText(factor)}x enlargement)`;
}

export const enlargeButtonLabel = (factor: number) => `🔍 Enlarge to ${factorText(factor)}x`;
export const resultHeading = (size: PixelSize) => `Result (${size.width} × ${size.height} px)`;
export const enlargedFileName = (factor: number) => `enlarged-${factorText(factor)}x.png`;
