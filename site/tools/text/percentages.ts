/** A count's share of a total in per cent. */
export function percentageOf(count: number, total: number): number {
  return (count / total) * 100;
}

/** A percentage with exactly one decimal and a "%" sign: "40.0%". */
export function formatPercentage(percentage: number): string {
  // toFixed rounds the double's exact value, a tie going to the larger magnitude.
  return `${percentage.toFixed(1)}%`;
}
