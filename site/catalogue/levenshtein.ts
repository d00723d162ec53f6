/** Edit distance where inserting, deleting and substituting a character each cost 1. */
export function levenshteinDistance(from: string, to: string): number {
  let previousRow = Array.from({ length: to.length + 1 }, (_, index) => index);
  for (let i = 1; i <= from.length; i++) {
    const currentRow = [i];
    for (let j = 1; j <= to.length; j++) {
      const substitutionCost = from[i - 1] === to[j - 1] ? 0 : 1;
      currentRow[j] = Math.min(
        previousRow[j]! + 1,
        currentRow[j - 1]! + 1,
        previousRow[j - 1]! + substitutionCost,
      );
    }
    previousRow = currentRow;
  }
  return previousRow[to.length]!;
}
