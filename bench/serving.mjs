// Latency (median, 99th percentile) and throughput of --serve for the largest script and a page.
import { spawn } from "node:child_process";
import { readdirSync, statSync } from "node:fs";
import http from "node:http";
import path from "node:path";

const [executable, exportFolder] = process.argv.slice(2);

function largestScript(folder) {
  let best = { size: -1, key: "" };
  const walk = (directory) => {
    for (const name of readdirSync(directory)) {
      const file = path.join(directory, name);
      const stat = statSync(file);
      if (stat.isDirectory()) walk(file);
      else if (/\.m?js$/.test(name) && stat.size > best.size) best = { size: stat.size, key: "/" + path.relative(folder, file) };
    }
  };
  walk(folder);
  return best;
}

function startServer() {
  const child = spawn(executable, ["--serve", "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    child.stdout.on("data", (chunk) => {
      const match = /http:\/\/127\.0\.0\.1:(\d+)/.exec(String(chunk));
      if (match) resolve({ child, port: Number(match[1]) });
    });
    child.once("exit", () => reject(new Error("the server ended")));
  });
}

function get(agent, port, route) {
  return new Promise((resolve, reject) => {
    const started = process.hrtime.bigint();
    http
      .get({ host: "127.0.0.1", port, path: route, agent }, (response) => {
        let bytes = 0;
        response.on("data", (chunk) => (bytes += chunk.length));
        response.on("end", () => resolve({ milliseconds: Number(process.hrtime.bigint() - started) / 1e6, bytes }));
      })
      .on("error", reject);
  });
}

async function latency(port, route, count) {
  const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });
  const times = [];
  for (let i = 0; i < count; i++) times.push((await get(agent, port, route)).milliseconds);
  agent.destroy();
  times.sort((a, b) => a - b);
  return { median: times[count >> 1], p99: times[Math.floor(count * 0.99)] };
}

async function throughput(port, route, connections, seconds) {
  const agent = new http.Agent({ keepAlive: true, maxSockets: connections });
  const deadline = Date.now() + seconds * 1000;
  let requests = 0;
  let bytes = 0;
  await Promise.all(
    Array.from({ length: connections }, async () => {
      while (Date.now() < deadline) {
        const result = await get(agent, port, route);
        requests++;
        bytes += result.bytes;
      }
    }),
  );
  agent.destroy();
  return { perSecond: requests / seconds, megabytesPerSecond: bytes / seconds / 1e6 };
}

const { child, port } = await startServer();
const script = largestScript(exportFolder);
const targets = [
  { label: `largest script ${script.key} (${(script.size / 1e3).toFixed(0)} kB)`, route: script.key },
  { label: "tool page /text-tools/case-converter", route: "/text-tools/case-converter" },
];
try {
  for (const { label, route } of targets) {
    const { median, p99 } = await latency(port, route, 300);
    const { perSecond, megabytesPerSecond } = await throughput(port, route, 4, 3);
    console.log(`  ${label}`);
    console.log(`    latency median ${median.toFixed(2)} ms, p99 ${p99.toFixed(2)} ms (300 sequential requests)`);
    console.log(`    throughput ${perSecond.toFixed(0)} requests/s, ${megabytesPerSecond.toFixed(1)} MB/s (4 connections, 3 s)`);
  }
} finally {
  child.kill("SIGTERM");
}
