import { describe, expect, it } from "vitest";
import {
  decodeBase64,
  decodedFileName,
  decodeUtf8,
  encodeBase64,
  fileDownloadedMessage,
  hasLoneSurrogate,
  isWellFormedText,
  runSteps,
  utf8BytesOf,
} from "./base64";
import { runInSlices } from "./runInSlices";

const encode = (bytes: Uint8Array, slice?: number) => runSteps(encodeBase64(bytes, slice));
const decode = (text: string, slice?: number) => runSteps(decodeBase64(text, slice));
const decodeText = (text: string) => {
  const bytes = decode(text);
  return bytes && runSteps(decodeUtf8(bytes));
};
const encodeText = (text: string) => {
  const bytes = utf8BytesOf(text);
  return bytes && encode(bytes);
};

// Bytes 0..255 then a fixed pseudo-random run: every byte value, any alignment.
const binary = Uint8Array.from({ length: 1000 }, (_, index) => (index < 256 ? index : (index * 2654435761) >>> 24));

describe("Base64 of text", () => {
  it.each([
    ["", ""],
    ["é", "w6k="],
    ["Hello, World!", "SGVsbG8sIFdvcmxkIQ=="],
    ["😀 𝒜", "8J+YgCDwnZKc"],
  ])("%j encodes to %j and back", (text, base64) => {
    expect(encodeText(text)).toBe(base64);
    expect(decodeText(base64)).toBe(text);
  });

  it("keeps a leading byte order mark", () => {
    expect(decodeText(encodeText("\uFEFFabc")!)).toBe("\uFEFFabc");
  });

  it.each(["\uD800", "a\uDC00b", "\uDC00\uD800", "x\uD83D"])("refuses a lone surrogate in %j", (text) => {
    expect(isWellFormedText(text)).toBe(false);
    expect(hasLoneSurrogate(text)).toBe(true);
    expect(encodeText(text)).toBeUndefined();
  });

  it("accepts surrogate pairs as well formed", () => {
    expect(isWellFormedText("😀😀 ok")).toBe(true);
    expect(hasLoneSurrogate("😀😀 ok\uD83D\uDE00")).toBe(false);
  });

  it.each([
    ["overlong and stray bytes", [0xc0, 0x80]],
    ["a lone continuation byte", [0x80]],
    ["a cut sequence", [0xe2, 0x82]],
    ["a surrogate written as UTF-8", [0xed, 0xa0, 0x80]],
  ])("reads %s as no text", (_, bytes) => {
    expect(runSteps(decodeUtf8(Uint8Array.from(bytes)))).toBeUndefined();
  });

  it("reads a multi-byte character split across slices", () => {
    const bytes = new TextEncoder().encode("aé😀b");
    expect(runSteps(decodeUtf8(bytes, 1))).toBe("aé😀b");
  });
});

describe("Base64 of bytes", () => {
  it.each([1, 2, 3, 4, 5, 300, 3 * 1024])("round-trips every byte value in slices of %i bytes", (slice) => {
    const base64 = encode(binary, slice);
    expect(base64).toBe(Buffer.from(binary).toString("base64"));
    expect(decode(base64, Math.max(1, slice))).toEqual(binary);
  });

  it("encodes large slices without overflowing the argument list", () => {
    const large = new Uint8Array(5_000_000).map((_, index) => index & 255);
    expect(encode(large)).toBe(Buffer.from(large).toString("base64"));
  });

  it("decodes in slices of any size, white space straddling the cuts", () => {
    const base64 = Buffer.from(binary).toString("base64").replace(/(.{7})/g, "$1\r\n \t");
    for (const slice of [1, 3, 5, 64, 10_000]) expect(decode(base64, slice)).toEqual(binary);
  });

  it("reports progress up to 1", () => {
    expect([...encodeBase64(new Uint8Array(10), 3)]).toEqual([0.3, 0.6, 0.9, 1]);
  });
});

describe("forgiving decoding", () => {
  it.each([
    ["white space inside", "SGVs bG8=\n", "Hello"],
    ["every ASCII white space", "S\tG\nV\fs\rb G8", "Hello"],
    ["no padding", "SGVsbG8", "Hello"],
    ["one of two padding characters left", "SGk=", "Hi"],
    ["white space inside the padding", "SG==".replace("=", "= "), "H"],
    ["empty text", "", ""],
  ])("accepts %s", (_, base64, text) => {
    expect(decodeText(base64)).toBe(text);
  });

  it.each([
    ["the URL-safe minus", "ab-d"],
    ["the URL-safe underscore", "ab_d"],
    ["a single extra character", "SGVsbG8hA"],
    ["padding in the middle", "SG==SGVs"],
    ["padding before the last character", "SGk=A"],
    ["too much padding", "SGk=="],
    ["one padding character where two belong", "YQ="],
    ["a non-ASCII letter", "SGVsbG8é"],
    ["non-ASCII white space", "SGVs\u00a0bG8="],
  ])("refuses %s", (_, base64) => {
    expect(decode(base64)).toBeUndefined();
  });

  it("refuses a character outside the alphabet far into a long text", () => {
    const base64 = "QUJD".repeat(5000) + "-" + "QUJD".repeat(10);
    expect(decode(base64, 1000)).toBeUndefined();
  });
});

describe("the download name", () => {
  it.each([
    ["", "decoded-file"],
    ["report.pdf", "report.pdf"],
    ["  notes.txt  ", "notes.txt"],
    ["../../etc/passwd", "passwd"],
    ["C:\\Users\\me\\photo.png", "photo.png"],
    ["folder/", "decoded-file"],
    ["..", "decoded-file"],
    ['a<b>c:d"e|f?g*h', "abcdefgh"],
    ["line\nbreak\u0000.bin", "linebreak.bin"],
    ["name. . ", "name"],
  ])("%j is saved as %j", (typed, name) => {
    expect(decodedFileName(typed)).toBe(name);
  });

  it.each([
    [0, "File downloaded: x (0.0 KB)"],
    [1536, "File downloaded: x (1.5 KB)"],
    [1_048_576, "File downloaded: x (1024.0 KB)"],
  ])("%i bytes read as %j", (bytes, message) => {
    expect(fileDownloadedMessage("x", bytes)).toBe(message);
  });
});

describe("running in slices", () => {
  it("pauses between slices and can be stopped", async () => {
    const controller = new AbortController();
    const seen: number[] = [];
    const outcome = await runInSlices(encodeBase64(new Uint8Array(30), 3), {
      signal: controller.signal,
      onProgress: (done) => {
        seen.push(done);
        if (seen.length === 2) controller.abort();
      },
    });
    expect(outcome).toEqual({ status: "cancelled" });
    expect(seen).toHaveLength(2);
  });

  it("gives the result when it runs to its end", async () => {
    expect(await runInSlices(encodeBase64(Uint8Array.of(1, 2, 3, 4), 3))).toEqual({ status: "finished", result: "AQIDBA==" });
  });
});
