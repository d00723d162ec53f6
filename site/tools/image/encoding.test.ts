import { expect, it } from "vitest";
import { isWebpBytes } from "./encoding";

const bytesOf = (text: string) => Uint8Array.from(text, (character) => character.charCodeAt(0));

it("tells WebP by its bytes, not its name", () => {
  expect(isWebpBytes(bytesOf("RIFF\u0024\u0000\u0000\u0000WEBPVP8 "))).toBe(true);
  expect(isWebpBytes(bytesOf("\u0089PNG\r\n\u001a\n\u0000\u0000\u0000\rIHDR"))).toBe(false);
  expect(isWebpBytes(bytesOf("RIFF\u0024\u0000\u0000\u0000WAVE"))).toBe(false);
  expect(isWebpBytes(bytesOf("RIFF"))).toBe(false);
});
