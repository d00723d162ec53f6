// Median time from spawning the shell to its "page loaded" log line for the home page.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

const executable = process.argv[2];
const runs = 7;

function startOnce() {
  const home = mkdtempSync(path.join(tmpdir(), "pocketbench-bench-"));
  return new Promise((resolve, reject) => {
    const started = process.hrtime.bigint();
    const child = spawn(executable, [], {
      env: { ...process.env, POCKETBENCH_LOG: "info", XDG_DATA_HOME: home, XDG_CACHE_HOME: home },
      stdio: ["ignore", "ignore", "pipe"],
    });
    let output = "";
    let finished = false;
    const timer = setTimeout(() => finish(new Error("the home page did not load within 30 s")), 30_000);
    const finish = (error, milliseconds) => {
      if (finished) return;
      finished = true;
      clearTimeout(timer);
      child.kill("SIGTERM");
      child.once("exit", () => {
        // The shell's web process may still be writing its caches for a moment after the shell has gone.
        rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
        error ? reject(error) : resolve(milliseconds);
      });
    };
    child.stderr.on("data", (chunk) => {
      output += chunk;
      if (output.includes("page loaded: pocketbench://localhost/\n")) {
        finish(undefined, Number(process.hrtime.bigint() - started) / 1e6);
      }
    });
  });
}

const times = [];
for (let i = 0; i < runs; i++) times.push(await startOnce());
times.sort((a, b) => a - b);
console.log(`  median ${times[runs >> 1].toFixed(0)} ms over ${runs} runs (min ${times[0].toFixed(0)}, max ${times[runs - 1].toFixed(0)})`);
