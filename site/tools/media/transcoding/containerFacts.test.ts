import { describe, expect, it } from "vitest";
import { readContainerFacts } from "./containerFacts";

const u32 = (value: number) => [(value >>> 24) & 255, (value >>> 16) & 255, (value >>> 8) & 255, value & 255];
const u64 = (value: number) => [...u32(Math.floor(value / 2 ** 32)), ...u32(value >>> 0)];
const text = (type: string) => Array.from(type, (character) => character.charCodeAt(0));
const box = (type: string, ...content: number[][]) => {
  const body = content.flat();
  return [...u32(8 + body.length), ...text(type), ...body];
};
const zeros = (count: number) => new Array<number>(count).fill(0);

const movieHeader = (timescale: number, units: number) => box("mvhd", [0, 0, 0, 0], zeros(8), u32(timescale), u32(units), zeros(80));
const movieHeaderV1 = (timescale: number, units: number) => box("mvhd", [1, 0, 0, 0], zeros(16), u32(timescale), u64(units), zeros(80));
const trackHeader = (width: number, height: number) => box("tkhd", [0, 0, 0, 0], zeros(72), u32(width * 65536), u32(height * 65536));
const track = (width: number, height: number) => box("trak", trackHeader(width, height), box("mdia", zeros(4)));
const file = (...boxes: number[][]) => new Blob([new Uint8Array(boxes.flat())]);

describe("container facts", () => {
  it("reads the duration and the picture track's size with the header after the media data", async () => {
    const mp4 = file(box("ftyp", text("isom")), box("mdat", zeros(300)), box("moov", movieHeader(1000, 12360), track(0, 0), track(1920, 1080)));
    expect(await readContainerFacts(mp4)).toEqual({ duration: 12.36, width: 1920, height: 1080 });
  });

  it("reads 64-bit sizes and version 1 headers", async () => {
    const largeMdat = [...u32(1), ...text("mdat"), ...u64(16 + 40), ...zeros(40)];
    const mov = file(box("ftyp", text("qt  ")), largeMdat, box("moov", movieHeaderV1(600, 1200), track(160, 120)));
    expect(await readContainerFacts(mov)).toEqual({ duration: 2, width: 160, height: 120 });
  });

  it("gives nothing for files without a readable header", async () => {
    expect(await readContainerFacts(new Blob(["This is not a video, only text renamed to .mp4"]))).toEqual({});
    const broken = file(box("ftyp", text("isom")), [...u32(9999), ...text("moov"), ...zeros(20)]);
    expect(await readContainerFacts(broken)).toEqual({});
    expect(await readContainerFacts(file(box("moov", box("trak", zeros(3)))))).toEqual({});
  });
});
