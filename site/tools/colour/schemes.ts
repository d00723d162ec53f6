// The colour scheme pages and the inverter: which colours each makes from a base colour, and which of
// them get a swatch label and a details grid.

import type { IntegerRange } from "../kits/numbers";
import { invertColor, shiftHue } from "./colour";

export interface SchemeSwatch {
  readonly hex: string;
  readonly label?: string;
}

export interface SchemeResult {
  readonly swatches: readonly SchemeSwatch[];
  /** The colours listed with their details, in order. */
  readonly details: readonly string[];
}

export function complementaryScheme(base: string): SchemeResult {
  const complement = shiftHue(base, 180);
  return {
    swatches: [
      { hex: base, label: "Original" },
      { hex: complement, label: "Complementary" },
    ],
    details: [complement],
  };
}

export function splitComplementaryScheme(base: string): SchemeResult {
  const swatches = [
    { hex: base, label: "Base" },
    { hex: shiftHue(base, 150), label: "+150°" },
    { hex: shiftHue(base, 210), label: "+210°" },
  ];
  return { swatches, details: swatches.map((swatch) => swatch.hex) };
}

export function triadScheme(base: string): SchemeResult {
  const swatches = [
    { hex: base, label: "Base" },
    ...[1, 2].map((position) => ({ hex: shiftHue(base, 120 * position), label: `+${120 * position}°` })),
  ];
  return { swatches, details: swatches.map((swatch) => swatch.hex) };
}

export function invertScheme(base: string): SchemeResult {
  const inverse = invertColor(base);
  return {
    swatches: [
      { hex: base, label: "Original" },
      { hex: inverse, label: "Inverted" },
    ],
    details: [inverse],
  };
}

/** How the analogous page reads its "Number of colors" text. */
export const ANALOGOUS_COUNT: IntegerRange = { fallback: 5, min: 2, max: 12 };

export const ANALOGOUS_ANGLE = { initial: 30, min: 5, max: 60 } as const;

/**
 * `count` colours `angle` degrees apart around the base: shifts of −h·a … +h·a with h = floor(n ÷ 2),
 * stopping at n colours, so an even count has one more colour below the base than above it.
 */
export function analogousColors(base: string, count: number, angle: number): string[] {
  const half = Math.floor(count / 2);
  const colours: string[] = [];
  for (let step = -half; step <= half && colours.length < count; step++) colours.push(shiftHue(base, step * angle));
  return colours;
}

export function analogousScheme(base: string, count: number, angle: number): SchemeResult {
  const colours = analogousColors(base, count, angle);
  return { swatches: colours.map((hex) => ({ hex })), details: colours };
}
