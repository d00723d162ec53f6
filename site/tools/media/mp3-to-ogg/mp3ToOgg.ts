import { leadingIntegerInRange } from "../../kits/numbers";

export const DEFAULT_OGG_QUALITY = 5;

/** The field read as an integer (0 when invalid) clamped to 0..10. */
export const oggQualityOf = (text: string) => leadingIntegerInRange(text, { fallback: 0, min: 0, max: 10 });

export function qualityWord(quality: number): string {
  if (quality <= 2) return "Low";
  if (quality <= 4) return "Medium";
  if (quality <= 6) return "Good";
  if (quality <= 8) return "High";
  return "Best";
}

export const qualityLabel = (quality: number) => `Quality Level: ${quality} (${qualityWord(quality)})`;
