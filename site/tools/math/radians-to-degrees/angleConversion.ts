import { formatFixed } from "../../kits/numbers";

export type ConversionMode = "toDeg" | "toRad";

/** The field's label and the result's label and suffix in each mode. */
export const MODE_TEXTS: Record<ConversionMode, { readonly input: string; readonly output: string; readonly suffix: string }> = {
  toDeg: { input: "Radians", output: "Degrees", suffix: "°" },
  toRad: { input: "Degrees", output: "Radians", suffix: " rad" },
};

/** Radians to degrees or degrees to radians, with fixed decimals and no suffix. */
export function convertAngle(mode: ConversionMode, value: number, decimals: number): string {
  const converted = mode === "toDeg" ? (180 / Math.PI) * value : (Math.PI / 180) * value;
  return formatFixed(converted, decimals);
}
