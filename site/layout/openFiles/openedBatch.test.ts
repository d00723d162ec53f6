import { afterEach, describe, expect, it, vi } from "vitest";
import { loadOpenedFile } from "./openedBatch";
import type { UsableFile } from "./openedFiles";

const MEGABYTE = 1024 * 1024;

/** A response streaming `chunks` chunks of `chunkSize` bytes (a megabyte), each filled with its number. */
function streamed(chunks: number, onPull: () => void = () => undefined, chunkSize = MEGABYTE): Response {
  let sent = 0;
  return new Response(
    new ReadableStream<Uint8Array>({
      pull(controller) {
        onPull();
        if (sent === chunks) return controller.close();
        controller.enqueue(new Uint8Array(chunkSize).fill(sent));
        sent += 1;
      },
    }),
  );
}

const openedVideo = (size: number): UsableFile => ({
  name: "holiday.mkv",
  size,
  type: "application/octet-stream",
  kind: "mkv",
  source: { url: "/__opened/2/0" },
});

afterEach(() => {
  vi.unstubAllGlobals();
});

describe("reading an opened file", () => {
  it("streams it into a file typed by its kind, telling the share read as it goes", async () => {
    vi.stubGlobal("fetch", async () => streamed(40));
    const shares: number[] = [];
    const file = await loadOpenedFile(openedVideo(40 * MEGABYTE), (share) => shares.push(share), new AbortController().signal);
    expect(file).toMatchObject({ name: "holiday.mkv", type: "video/x-matroska", size: 40 * MEGABYTE });
    expect(shares).toHaveLength(40);
    expect(shares.slice(0, 2)).toEqual([1 / 40, 2 / 40]);
    expect(shares.at(-1)).toBe(1);
    const bytes = new Uint8Array(await file.arrayBuffer());
    expect([bytes[0], bytes[17 * MEGABYTE], bytes[40 * MEGABYTE - 1]]).toEqual([0, 17, 39]);

    // Small chunks, as the window gives them: the page hears of each whole percent, not of each chunk.
    vi.stubGlobal("fetch", async () => streamed(5000, undefined, 8192));
    shares.length = 0;
    await loadOpenedFile(openedVideo(5000 * 8192), (share) => shares.push(share), new AbortController().signal);
    expect(shares).toHaveLength(100);
    expect(shares.at(-1)).toBe(1);
  });

  it("stops when cancelled, and fails with the file's name when the window cannot give it", async () => {
    const controller = new AbortController();
    let pulled = 0;
    vi.stubGlobal("fetch", async () => streamed(10, () => (pulled += 1)));
    const reading = loadOpenedFile(openedVideo(10 * MEGABYTE), (share) => share >= 0.3 && controller.abort(), controller.signal);
    await expect(reading).rejects.toMatchObject({ name: "AbortError" });
    expect(pulled).toBeLessThan(10);

    vi.stubGlobal("fetch", async () => new Response("gone", { status: 404 }));
    await expect(loadOpenedFile(openedVideo(10), () => undefined, new AbortController().signal)).rejects.toThrow(
      "holiday.mkv could not be read (404).",
    );
  });

  it("only re-types a dropped file, without reading it", async () => {
    const fetch = vi.fn();
    vi.stubGlobal("fetch", fetch);
    const dropped = new File(["x".repeat(10)], "clip.mkv", { type: "" });
    const file = await loadOpenedFile(
      { name: "clip.mkv", size: 10, type: "", kind: "mkv", source: { file: dropped } },
      () => undefined,
      new AbortController().signal,
    );
    expect(file).toMatchObject({ name: "clip.mkv", type: "video/x-matroska", size: 10 });
    expect(fetch).not.toHaveBeenCalled();
  });
});
