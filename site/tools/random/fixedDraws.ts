import type { RandomSource } from "../kits/random";

/** For tests: a random source giving exactly these numbers in turn, failing when asked for one more. */
export function fixedDraws(...values: number[]): RandomSource {
  let next = 0;
  return () => {
    if (next >= values.length) throw new Error(`only ${values.length} draws were expected`);
    return values[next++]!;
  };
}
