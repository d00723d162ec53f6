import { describe, expect, it } from "vitest";
import { channelValue, parseHexChannels } from "./pixels";

describe("channelValue", () => {
  it.each<[number, number]>([
    [76.245, 76],
    [0.5, 1],
    [2.5, 3], // the buffer alone would store 2
    [53.5, 54],
    [254.5, 255],
    [255.4, 255],
    [300, 255],
    [-0.5, 0],
    [-20, 0],
    [Number.NaN, 0],
  ])("stores %s as %s", (value, stored) => {
    expect(channelValue(value)).toBe(stored);
  });
});

describe("parseHexChannels reads the pairs at fixed places", () => {
  it.each<[string, number[]]>([
    ["#6c63ff", [0x6c, 0x63, 0xff]],
    ["#FF6B6B", [255, 107, 107]],
    ["#abc", [0xab, 0x0c, Number.NaN]],
    ["", [Number.NaN, Number.NaN, Number.NaN]],
    ["#zz0000", [Number.NaN, 0, 0]],
  ])("%s", (text, channels) => {
    expect(parseHexChannels(text)).toEqual(channels);
  });
});
