import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { EngineFileError, engineFileBytes, engineFileUrl, engineLocation, servedBySite } from "./engineFiles";
import { engines } from "./engineManifest";

const nodeModules = join(__dirname, "..", "..", "node_modules");

describe("engine manifest", () => {
  it("pins the digest of every installed engine file", () => {
    for (const engine of Object.values(engines)) {
      for (const [name, file] of Object.entries(engine.files)) {
        const digest = createHash("sha256").update(readFileSync(join(nodeModules, file.from))).digest("hex");
        expect({ name, digest }).toEqual({ name, digest: file.sha256 });
      }
    }
  });
});

describe("engine locations", () => {
  beforeEach(() => vi.stubGlobal("location", new URL("pocketbench://app/image-tools/gif-maker")));
  afterEach(() => vi.unstubAllGlobals());

  it("defaults to the site's own folder and accepts a configured one", () => {
    expect(engineLocation("gif")).toBe("pocketbench://app/engines/gif.js-0.2.0/");
    expect(servedBySite("gif")).toBe(true);
    expect(engineLocation("gif", "https://engines.example/gif")).toBe("https://engines.example/gif/");
    expect(servedBySite("gif", "https://engines.example/gif/")).toBe(false);
  });

  it("hands over a file from elsewhere only when its digest matches", async () => {
    const genuine = readFileSync(join(nodeModules, engines.gif.files["gif.worker.js"].from));
    const elsewhere = "https://engines.example/gif/";
    vi.stubGlobal("fetch", async () => new Response(genuine));
    expect(new Uint8Array(await engineFileBytes("gif", "gif.worker.js", elsewhere))).toEqual(new Uint8Array(genuine));

    vi.stubGlobal("fetch", async () => new Response("self.postMessage('tampered')"));
    await expect(engineFileUrl("gif", "gif.worker.js", elsewhere)).rejects.toThrow(EngineFileError);
    await expect(engineFileUrl("gif", "unknown.js", elsewhere)).rejects.toThrow(/No digest/);

    vi.stubGlobal("fetch", async () => new Response("", { status: 404 }));
    await expect(engineFileBytes("gif", "gif.worker.js", elsewhere)).rejects.toThrow(/status 404/);
  });
});
