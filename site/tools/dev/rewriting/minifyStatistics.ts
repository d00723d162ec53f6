import { groupedCount } from "../../kits/numbers";

/**
 * The line under a minified text: both lengths in characters (UTF-16 units), grouped by the locale,
 * and the share saved as a whole percentage.
 */
export function minifyStatisticsLine(originalLength: number, minifiedLength: number): string {
  const saved = originalLength === 0 ? 0 : Math.round((1 - minifiedLength / originalLength) * 100);
  return `Original: ${groupedCount(originalLength)} bytes | Minified: ${groupedCount(minifiedLength)} bytes | Saved: ${saved}%`;
}
