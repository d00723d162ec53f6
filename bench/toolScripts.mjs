// The scripts a pre-rendered tool page loads before its tool's own chunk: the modules its HTML
// preloads and imports, and every module those import statically (dynamic imports, such as the
// tool's workspace, are left out). Sizes as exported and Brotli-compressed.
import { readFileSync } from "node:fs";
import path from "node:path";
import { brotliCompressSync } from "node:zlib";

const [exportFolder, route] = process.argv.slice(2);

function scriptsNamedByPage(html) {
  const modulePreloads = [...html.matchAll(/<link rel="modulepreload" href="([^"]+)"/g)].map((match) => match[1]);
  const scriptSources = [...html.matchAll(/<script[^>]* src="([^"]+)"/g)].map((match) => match[1]);
  // The inline module script imports the route modules and then the client entry.
  const inlineImports = [...html.matchAll(/import(?:\s*\*\s*as\s+\w+\s+from)?\s*\(?"(\/assets\/[^"]+\.js)"/g)].map(
    (match) => match[1],
  );
  return [...modulePreloads, ...scriptSources, ...inlineImports];
}

function staticImports(source, fromPath) {
  const specifiers = [...source.matchAll(/(?:^|[;}\s])(?:import|export)\s*(?:[\w$*{}\s,]+?\s*from\s*)?["']([^"']+\.js)["']/g)];
  return specifiers.map((match) => path.posix.resolve(path.posix.dirname(fromPath), match[1]));
}

function loadedScripts(html) {
  const loaded = new Set();
  const pending = scriptsNamedByPage(html);
  while (pending.length > 0) {
    const script = pending.pop();
    if (loaded.has(script)) continue;
    loaded.add(script);
    pending.push(...staticImports(readFileSync(path.join(exportFolder, script), "utf8"), script));
  }
  return [...loaded];
}

const html = readFileSync(path.join(exportFolder, `${route}.html`), "utf8");
const scripts = loadedScripts(html);
const contents = scripts.map((script) => readFileSync(path.join(exportFolder, script)));
const raw = contents.reduce((total, content) => total + content.length, 0);
const compressed = contents.reduce((total, content) => total + brotliCompressSync(content).length, 0);
console.log(`  ${route}: ${scripts.length} scripts, ${(raw / 1e3).toFixed(1)} kB as exported, ${(compressed / 1e3).toFixed(1)} kB Brotli-compressed`);
const largest = scripts.map((script, index) => ({ script, size: contents[index].length })).sort((a, b) => b.size - a.size);
console.log(`    largest: ${largest.slice(0, 3).map(({ script, size }) => `${script} ${(size / 1e3).toFixed(1)} kB`).join(", ")}`);
