// What the benchmarks share: medians, the way figures are printed, timing a native program, and the
// peak memory of a browser's page process.
import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";
import { performance } from "node:perf_hooks";

import type { Browser } from "../site/e2e/harness/engines";

export function median(values: readonly number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[sorted.length >> 1] ?? NaN;
}

export function seconds(milliseconds: number): string {
  return `${(milliseconds / 1000).toFixed(2)} s`;
}

/** The median wall time of a native program over `runs` runs, in milliseconds. */
export function timeCommand(command: string, args: readonly string[], runs: number, environment: Record<string, string> = {}): number {
  const times: number[] = [];
  for (let run = 0; run < runs; run++) {
    const started = performance.now();
    execFileSync(command, args, { stdio: "ignore", env: { ...process.env, ...environment }, maxBuffer: 1 << 30 });
    times.push(performance.now() - started);
  }
  return median(times);
}

/** The resident memory of the browser's page processes, sampled until `stop` is called: their largest total. */
export function samplePageMemory(browser: Browser, intervalMs = 100): { stop(): number } {
  let peak = 0;
  const sample = () => {
    peak = Math.max(peak, pageProcessMemory(browser));
  };
  sample();
  const timer = setInterval(sample, intervalMs);
  return {
    stop() {
      clearInterval(timer);
      sample();
      return peak;
    },
  };
}

/** Bytes held by the processes that run the page: WebKit's web process, or Chromium's renderers. */
function pageProcessMemory(browser: Browser): number {
  if (browser.processGroup === undefined) return 0;
  let total = 0;
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      // pgrp is the fifth field, after the parenthesised command name.
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      if (Number(fields[2]) !== browser.processGroup) continue;
      const command = readFileSync(`/proc/${entry}/cmdline`, "utf8");
      const isPage = browser.engine === "webkit" ? command.includes("WebKitWebProcess") : command.includes("--type=renderer");
      if (!isPage) continue;
      const rss = /VmRSS:\s+(\d+) kB/.exec(readFileSync(`/proc/${entry}/status`, "utf8"));
      total += rss ? Number(rss[1]) * 1024 : 0;
    } catch {
      // the process ended between listing and reading
    }
  }
  return total;
}
