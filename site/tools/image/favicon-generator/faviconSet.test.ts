// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { faviconEntries } from "./faviconArchive";
import { coverRegion, INSTRUCTIONS_HTML } from "./faviconSet";

describe("coverRegion", () => {
  it.each([
    // A 200 × 100 picture shows its middle 100 × 100 in every square.
    { width: 200, height: 100, expected: { x: 50, y: 0, width: 100, height: 100 } },
    // A tall one loses its top and bottom; a square one shows whole.
    { width: 50, height: 100, expected: { x: 0, y: 25, width: 50, height: 50 } },
    { width: 24, height: 24, expected: { x: 0, y: 0, width: 24, height: 24 } },
    // An odd difference leaves half a pixel on each side.
    { width: 101, height: 100, expected: { x: 0.5, y: 0, width: 100, height: 100 } },
  ])("$width × $height", ({ width, height, expected }) => {
    expect(coverRegion(width, height)).toEqual(expected);
  });

  it("is the region that a cover scale max(e / w, e / h) centred on the square leaves visible", () => {
    for (const [edge, width, height] of [
      [16, 200, 100],
      [512, 200, 100],
      [192, 640, 480],
      [48, 30, 90],
    ] as const) {
      const scale = Math.max(edge / width, edge / height);
      const left = (edge - width * scale) / 2;
      const top = (edge - height * scale) / 2;
      const region = coverRegion(width, height);
      expect(region.x).toBeCloseTo(-left / scale, 9);
      expect(region.y).toBeCloseTo(-top / scale, 9);
      expect(region.width * scale).toBeCloseTo(edge, 9);
      expect(region.height * scale).toBeCloseTo(edge, 9);
    }
  });
});

describe("faviconEntries", () => {
  it("lists every square in order, the 32 PNG again as favicon.ico, then the instructions", async () => {
    const encoded = new Map<number, Blob>();
    const entries = await faviconEntries(async (edge) => {
      const blob = new Blob([`png ${edge}`], { type: "image/png" });
      encoded.set(edge, blob);
      return blob;
    });
    expect(entries.map((entry) => entry.name)).toEqual([
      "favicon-16x16.png",
      "favicon-32x32.png",
      "favicon.ico",
      "favicon-48x48.png",
      "favicon-128x128.png",
      "favicon-192x192.png",
      "favicon-512x512.png",
      "instructions.html",
    ]);
    expect(entries[1]!.data).toBe(encoded.get(32));
    expect(entries[2]!.data).toBe(encoded.get(32));
    expect(entries[7]!.data).toBe(INSTRUCTIONS_HTML);
  });

  it("fails as a whole when one square cannot be encoded", async () => {
    await expect(
      faviconEntries(async (edge) => {
        if (edge === 512) throw new Error("too large");
        return new Blob([]);
      }),
    ).rejects.toThrow("too large");
  });
});

describe("instructions.html", () => {
  it("is a heading and the four link tags escaped as text, each followed by a line break", () => {
    expect(INSTRUCTIONS_HTML).toBe(
      [
        "<h3>Add these tags to your HTML &lt;head&gt;</h3>",
        "<code>",
        '&lt;link rel="icon" type="image/x-icon" href="/favicon.ico"&gt;<br>',
        '&lt;link rel="icon" type="image/png" sizes="32x32" href="/favicon-32x32.png"&gt;<br>',
        '&lt;link rel="icon" type="image/png" sizes="16x16" href="/favicon-16x16.png"&gt;<br>',
        '&lt;link rel="apple-touch-icon" sizes="192x192" href="/favicon-192x192.png"&gt;<br>',
        "</code>",
        "",
      ].join("\n"),
    );
  });

  it("reads back as the four tags when shown in a page", () => {
    const holder = document.createElement("div");
    holder.innerHTML = INSTRUCTIONS_HTML;
    expect(holder.querySelector("h3")?.textContent).toBe("Add these tags to your HTML <head>");
    expect(holder.querySelectorAll("code br")).toHaveLength(4);
    expect(holder.querySelector("code")?.textContent?.trim().split("\n")).toEqual([
      '<link rel="icon" type="image/x-icon" href="/favicon.ico">',
      '<link rel="icon" type="image/png" sizes="32x32" href="/favicon-32x32.png">',
      '<link rel="icon" type="image/png" sizes="16x16" href="/favicon-16x16.png">',
      '<link rel="apple-touch-icon" sizes="192x192" href="/favicon-192x192.png">',
    ]);
  });
});
