/** Whole seconds since 1970-01-01T00:00:00Z, rounded down (so an instant before 1970 gets the lower second). */
export function unixSeconds(millis: number): number {
  // Math.floor(-0.0) would read "-0"; the timestamps are integers, so add 0 to drop the sign.
  return Math.floor(millis / 1000) + 0;
}
