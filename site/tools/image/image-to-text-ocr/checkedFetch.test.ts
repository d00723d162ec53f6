import { createHash } from "node:crypto";
import { describe, expect, it } from "vitest";
import { checkedWorkerSource } from "./checkedFetch";

const genuine = new TextEncoder().encode("genuine language data");
const digest = createHash("sha256").update(genuine).digest("hex");

/** Runs the worker source against a fake worker scope whose network answers with `served`. */
function workerWith(served: (url: string) => Response) {
  const scope = { fetch: async (input: RequestInfo | URL) => served(String(input)) };
  const imported: string[] = [];
  const source = checkedWorkerSource("https://engines.example/worker.min.js", { "eng.traineddata.gz": digest });
  new Function("self", "importScripts", source)(scope, (url: string) => imported.push(url));
  return { fetch: scope.fetch, imported };
}

describe("the checking recognition worker", () => {
  it("loads the engine's worker after wrapping fetch, and hands over language bytes that match", async () => {
    const worker = workerWith(() => new Response(genuine));
    expect(worker.imported).toEqual(["https://engines.example/worker.min.js"]);
    const response = await worker.fetch("https://data.example/lang/eng.traineddata.gz");
    expect(new Uint8Array(await response.arrayBuffer())).toEqual(genuine);
  });

  it("refuses language bytes that do not match, and passes other files and failed answers through", async () => {
    const tampered = workerWith((url) => (url.endsWith("missing.gz") ? new Response("", { status: 404 }) : new Response("tampered")));
    await expect(tampered.fetch("https://data.example/lang/eng.traineddata.gz")).rejects.toThrow(/does not match its pinned digest/);
    expect(await (await tampered.fetch("https://data.example/other.txt")).text()).toBe("tampered");
    expect((await tampered.fetch("https://data.example/missing.gz")).status).toBe(404);
  });
});
