// Median time to rank the whole catalogue for each example query, in Node (the same ranking
// code the header box and the search page run in the page).
import { performance } from "node:perf_hooks";

import { searchTools } from "../site/catalogue/search";

const queries = ["json", "pasword", "resize image", "qqq", "pdf cat"];
const warmUpRuns = 50;
const measuredRuns = 501;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[sorted.length >> 1] ?? NaN;
}

for (const query of queries) {
  for (let run = 0; run < warmUpRuns; run++) searchTools(query);
  const times: number[] = [];
  let resultCount = 0;
  for (let run = 0; run < measuredRuns; run++) {
    const started = performance.now();
    resultCount = searchTools(query).length;
    times.push(performance.now() - started);
  }
  const label = `‹${query}›`.padEnd(16);
  console.log(`  ${label} median ${(median(times) * 1000).toFixed(0)} µs over ${measuredRuns} runs, ${resultCount} result${resultCount === 1 ? "" : "s"}`);
}
