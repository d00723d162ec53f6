// Start-up to the first painted home page: the shell's window beside Chromium opening the same
// site, served by `--serve`, in an app window. Needs an X display (bench/run gives it Xvfb).
//
// The signal, the same in both: the home page document's first-contentful-paint entry (the first
// frame that shows its content), taken as performance.timeOrigin + startTime, a time since the
// epoch, less the time just before the process was spawned. The shell's page reports it to the
// shell, which logs "first paint: URI at T"; Chromium's is read through its DevTools port.
//
// Two conditions, each with its own folders: "warm" keeps one data and cache folder per engine
// for the whole run, made fresh at its start and warmed by one launch that is not counted (a
// user's usual start); "cold" gives every launch fresh folders (a first start ever). Launches of
// the two engines alternate, and which goes first alternates too. Folders are removed at the end,
// once every process of their launches has exited.
//
// STARTUP_COMPARE=<another pocketbench> adds that build's launches to the same rounds (a before
// and after of a change to the shell); STARTUP_RUNS sets the rounds (default 9).
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { loadavg, tmpdir } from "node:os";
import path from "node:path";

const executable = process.argv[2];
const comparedExecutable = process.env.STARTUP_COMPARE;
const runs = Number(process.env.STARTUP_RUNS ?? 9);
const chromiumBinary = process.env.CHROMIUM ?? "chromium";
const launchTimeout = 30_000;
const WebSocketClient =
  globalThis.WebSocket ?? createRequire(new URL("../site/package.json", import.meta.url))("ws");

const folders = [];
function freshFolder(name) {
  const folder = mkdtempSync(path.join(tmpdir(), `pocketbench-startup-${name}-`));
  folders.push(folder);
  return folder;
}

const now = () => performance.timeOrigin + performance.now();
const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

function groupAlive(group) {
  try {
    process.kill(-group, 0);
    return true;
  } catch {
    return false;
  }
}

// Ends a launch: asks its main process to close, then waits until no process of its group is left
// (a web process may still be writing its caches), killing the group if it lingers.
async function stop(child) {
  if (child.exitCode === null && child.signalCode === null) {
    const exited = new Promise((resolve) => child.once("exit", resolve));
    child.kill("SIGTERM");
    await Promise.race([exited, sleep(10_000)]);
  }
  for (let waited = 0; groupAlive(child.pid); waited += 50) {
    if (waited === 10_000) process.kill(-child.pid, "SIGKILL");
    await sleep(50);
  }
}

function withTimeout(promise, what) {
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what} did not happen within ${launchTimeout / 1000} s`)), launchTimeout);
  });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

async function launchShell(home, binary = executable) {
  const started = now();
  const child = spawn(binary, [], {
    env: {
      ...process.env,
      POCKETBENCH_LOG: "info",
      XDG_DATA_HOME: path.join(home, "data"),
      XDG_CACHE_HOME: path.join(home, "cache"),
      XDG_CONFIG_HOME: path.join(home, "config"),
    },
    stdio: ["ignore", "ignore", "pipe"],
    detached: true,
  });
  try {
    let log = "";
    const painted = new Promise((resolve, reject) => {
      child.stderr.on("data", (chunk) => {
        log += chunk;
        const match = /first paint: pocketbench:\/\/localhost\/ at ([\d.]+)/.exec(log);
        if (match) resolve(Number(match[1]) - started);
      });
      child.once("exit", (code) => reject(new Error(`the shell ended (${code}) before its first paint:\n${log}`)));
    });
    return await withTimeout(painted, "the shell's first paint");
  } finally {
    await stop(child);
  }
}

function startServer() {
  const child = spawn(executable, ["--serve", "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    child.stdout.on("data", (chunk) => {
      const match = /http:\/\/127\.0\.0\.1:(\d+)/.exec(String(chunk));
      if (match) resolve({ child, origin: `http://127.0.0.1:${match[1]}` });
    });
    child.once("exit", () => reject(new Error("the server ended")));
  });
}

// Evaluates `expression` in the page through the DevTools protocol and returns its value.
function evaluate(webSocketUrl, expression) {
  return new Promise((resolve, reject) => {
    const socket = new WebSocketClient(webSocketUrl);
    socket.onerror = () => reject(new Error("cannot reach Chromium's page"));
    socket.onopen = () =>
      socket.send(JSON.stringify({ id: 1, method: "Runtime.evaluate", params: { expression, awaitPromise: true, returnByValue: true } }));
    socket.onmessage = (event) => {
      const message = JSON.parse(String(event.data));
      if (message.id !== 1) return;
      socket.close();
      resolve(message.result?.result?.value ?? null);
    };
  });
}

// The home page's first paint as a time since the epoch, or null while the home page is not the
// document yet.
const firstPaintExpression = (origin) => `location.href === ${JSON.stringify(origin + "/")} ? new Promise((resolve) => {
  new PerformanceObserver((entries) => {
    const paint = entries.getEntriesByName("first-contentful-paint")[0];
    if (paint) resolve(performance.timeOrigin + paint.startTime);
  }).observe({ type: "paint", buffered: true });
}) : null`;

async function launchChromium(profile, origin) {
  const started = now();
  const child = spawn(
    chromiumBinary,
    [
      `--app=${origin}/`,
      `--user-data-dir=${profile}`,
      "--remote-debugging-port=0",
      "--no-first-run",
      "--no-default-browser-check",
      "--password-store=basic",
      "--window-size=1280,800",
      ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
    ],
    { stdio: "ignore", detached: true },
  );
  try {
    const painted = (async () => {
      const portFile = path.join(profile, "DevToolsActivePort");
      for (;;) {
        if (child.exitCode !== null) throw new Error("Chromium ended before its first paint");
        const port = existsSync(portFile) ? readFileSync(portFile, "utf8").split("\n")[0] : "";
        const targets = port ? await fetch(`http://127.0.0.1:${port}/json/list`).then((r) => r.json()).catch(() => []) : [];
        const page = targets.find((target) => target.type === "page" && target.url.startsWith(origin));
        const at = page ? await evaluate(page.webSocketDebuggerUrl, firstPaintExpression(origin)).catch(() => null) : null;
        if (typeof at === "number") return at - started;
        await sleep(20);
      }
    })();
    return await withTimeout(painted, "Chromium's first paint");
  } finally {
    await stop(child);
  }
}

function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  const median = sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  return { median, min: sorted[0], max: sorted[sorted.length - 1] };
}

const milliseconds = (value) => `${Math.round(value).toLocaleString("en-US")} ms`;

async function measure(condition, origin) {
  const warm = condition === "warm";
  const folder = (name) => (warm ? freshFolder(name) : null);
  const shellHome = folder("shell");
  const comparedHome = folder("compared");
  const chromiumProfile = folder("chromium");
  const launch = {
    shell: () => launchShell(shellHome ?? freshFolder("shell")),
    chromium: () => launchChromium(chromiumProfile ?? freshFolder("chromium"), origin),
  };
  if (comparedExecutable) launch.compared = () => launchShell(comparedHome ?? freshFolder("compared"), comparedExecutable);
  const engines = Object.keys(launch);
  const times = Object.fromEntries(engines.map((engine) => [engine, []]));
  if (warm) for (const engine of engines) await launch[engine]();
  for (let run = 0; run < runs; run++) {
    const order = run % 2 ? [...engines].reverse() : engines;
    for (const engine of order) times[engine].push(await launch[engine]());
  }
  const shell = summary(times.shell);
  const chromium = summary(times.chromium);
  if (comparedExecutable) {
    const compared = summary(times.compared);
    console.log(`  ${condition}: compared build (${comparedExecutable}) median ${milliseconds(compared.median)} ` +
      `(${milliseconds(compared.min)} to ${milliseconds(compared.max)}), ratio of medians shell / compared ${(shell.median / compared.median).toFixed(2)}`);
  }
  console.log(`  ${condition}: shell median ${milliseconds(shell.median)} (${milliseconds(shell.min)} to ${milliseconds(shell.max)}), ` +
    `Chromium app window median ${milliseconds(chromium.median)} (${milliseconds(chromium.min)} to ${milliseconds(chromium.max)}), ` +
    `ratio of medians shell / Chromium ${(shell.median / chromium.median).toFixed(2)}, over ${runs} runs each`);
}

const server = await startServer();
try {
  const loadAtStart = loadavg()[0];
  await measure("warm", server.origin);
  await measure("cold", server.origin);
  console.log(`  load average (1 minute): ${loadAtStart.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end`);
} finally {
  server.child.kill("SIGTERM");
  for (const folder of folders) {
    try {
      rmSync(folder, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    } catch (error) {
      console.log(`  (could not remove ${folder}: ${error.message})`);
    }
  }
}
