// Random integers or decimals between two bounds, optionally without repeats, sorted, on lines or in one line.

import type { Choice } from "../../../frame/widgets";
import { formatFixed, leadingIntegerInRange, MAX_FIXED_DECIMALS, parseFloating, shortestNumberText } from "../../kits/numbers";
import type { RandomSource } from "../../kits/random";

export type NumberKind = "integers" | "decimals";
export type NumberLayout = "lines" | "comma";

export const NUMBER_KINDS: readonly Choice<NumberKind>[] = [
  { value: "integers", label: " Integers" },
  { value: "decimals", label: " Decimals" },
];

export const NUMBER_LAYOUTS: readonly Choice<NumberLayout>[] = [
  { value: "lines", label: " Separate lines" },
  { value: "comma", label: " One line (comma)" },
];

const JOINERS: Readonly<Record<NumberLayout, string>> = { lines: "\n", comma: ", " };

export const QUANTITY_RANGE = { fallback: 1, min: 1, max: 10_000 } as const;
/** Any typed count of decimals; 0 or no digits gives 2, and rounding takes at most 100. */
export const DECIMAL_PLACES_RANGE = { fallback: 2, min: 0, max: MAX_FIXED_DECIMALS } as const;

/** Without duplicates, a value is drawn at most this many times before a repeat is kept. */
export const MAX_DRAWS_PER_VALUE = 10_000;

export interface NumberRequest {
  readonly minimum: string;
  readonly maximum: string;
  readonly quantity: string;
  readonly kind: NumberKind;
  readonly decimalPlaces: string;
  readonly allowDuplicates: boolean;
  readonly sortResult: boolean;
  readonly layout: NumberLayout;
}

/**
 * The drawn numbers as text, or undefined (nothing to do) when a bound is unreadable, the minimum is not
 * below the maximum, or, for integers, no whole number lies between the bounds.
 */
export function generateNumbers(request: NumberRequest, random: RandomSource = Math.random): string | undefined {
  const drawer = numberDrawer(request, random);
  if (drawer === undefined) return undefined;
  const quantity = leadingIntegerInRange(request.quantity, QUANTITY_RANGE);
  const values = request.allowDuplicates ? Array.from({ length: quantity }, drawer.draw) : drawDistinct(quantity, drawer);
  if (request.sortResult) values.sort((a, b) => a - b);
  return values.map(shortestNumberText).join(JOINERS[request.layout]);
}

interface NumberDrawer {
  /** One value per call, as the request's mode makes it. */
  readonly draw: () => number;
  /** At least as many as the distinct values `draw` can give. */
  readonly possibleValues: number;
}

/** Draws the request's values; undefined when the bounds allow none. */
function numberDrawer(request: NumberRequest, random: RandomSource): NumberDrawer | undefined {
  const minimum = parseFloating(request.minimum);
  const maximum = parseFloating(request.maximum);
  if (minimum === undefined || maximum === undefined || !(minimum < maximum)) return undefined;

  if (request.kind === "integers") {
    // Only whole numbers inside the bounds: 1 to 2.5 gives 1 or 2, never 3.
    const lowest = Math.ceil(minimum);
    const highest = Math.floor(maximum);
    if (lowest > highest) return undefined;
    const count = highest - lowest + 1;
    if (!Number.isFinite(count)) return { draw: () => Math.floor(pointBetween(lowest, highest, random())), possibleValues: Infinity };
    return { draw: () => Math.floor(random() * count) + lowest, possibleValues: count };
  }

  const places = leadingIntegerInRange(request.decimalPlaces, DECIMAL_PLACES_RANGE);
  const rounded = (value: number) => Number(formatFixed(value, places));
  const width = maximum - minimum;
  const value = Number.isFinite(width)
    ? () => random() * width + minimum
    : () => pointBetween(minimum, maximum, random());
  return {
    // Kept as a number, so 2.50 reads 2.5.
    draw: () => rounded(value()),
    // Rounding lands on the multiples of 10^-places from the rounded minimum to the rounded maximum.
    possibleValues: Math.round((rounded(maximum) - rounded(minimum)) * 10 ** places) + 1,
  };
}

/** The point the fraction u of the way from low to high, for bounds so far apart that high − low overflows. */
function pointBetween(low: number, high: number, u: number): number {
  return low * (1 - u) + high * u;
}

/**
 * Each value drawn again while it repeats an earlier one, up to MAX_DRAWS_PER_VALUE draws in all. Once
 * every possible value has come out, each further draw would repeat, and the last of its draws is as
 * uniform as the first: one draw gives the same outcome without 10,000 of them per value.
 */
function drawDistinct(quantity: number, { draw, possibleValues }: NumberDrawer): number[] {
  const seen = new Set<number>();
  const values: number[] = [];
  for (let index = 0; index < quantity; index++) {
    let value = draw();
    if (seen.size >= possibleValues) {
      values.push(value);
      continue;
    }
    for (let draws = 1; draws < MAX_DRAWS_PER_VALUE && seen.has(value); draws++) value = draw();
    seen.add(value);
    values.push(value);
  }
  return values;
}
