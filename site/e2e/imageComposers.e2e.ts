// Collage Maker, Favicon Generator and GIF Maker. Pictures are painted in the page and dropped on the
// drop zone; every result is read back from the downloaded file: the favicon archive with JSZip and
// each PNG's header, the GIF's blocks walked here, pixels decoded in the page.

import JSZip from "jszip";
import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { pageFiles, pngSize, type Pixel, type Point } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

interface GifFacts {
  width: number;
  height: number;
  /** Per image: its size and the delay (hundredths of a second) of the control block before it. */
  frames: { width: number; height: number; delay: number | null }[];
  looping: boolean;
}

/** Walks a GIF's blocks: the logical screen, then each extension and image descriptor up to the trailer. */
function gifFacts(bytes: Buffer): GifFacts {
  expect(bytes.toString("latin1", 0, 6)).toBe("GIF89a");
  const skipSubBlocks = (offset: number) => {
    while (bytes[offset]! !== 0) offset += bytes[offset]! + 1;
    return offset + 1;
  };
  const colourTable = (packed: number) => (packed & 0x80 ? 3 * 2 ** ((packed & 0x07) + 1) : 0);
  const facts: GifFacts = { width: bytes.readUInt16LE(6), height: bytes.readUInt16LE(8), frames: [], looping: false };
  let offset = 13 + colourTable(bytes[10]!);
  let delay: number | null = null;
  for (;;) {
    const introducer = bytes[offset];
    if (introducer === 0x3b) return facts;
    if (introducer === 0x21) {
      const label = bytes[offset + 1];
      if (label === 0xf9) delay = bytes.readUInt16LE(offset + 4);
      if (label === 0xff && bytes.toString("latin1", offset + 3, offset + 14) === "NETSCAPE2.0") facts.looping = true;
      offset = skipSubBlocks(offset + 2);
    } else if (introducer === 0x2c) {
      facts.frames.push({ width: bytes.readUInt16LE(offset + 5), height: bytes.readUInt16LE(offset + 7), delay });
      delay = null;
      offset = skipSubBlocks(offset + 10 + colourTable(bytes[offset + 9]!) + 1);
    } else {
      throw new Error(`unexpected block 0x${introducer?.toString(16)} at ${offset}`);
    }
  }
}

const RED: Pixel = [255, 0, 0, 255];
const GREEN: Pixel = [0, 255, 0, 255];
const BLUE: Pixel = [0, 0, 255, 255];
const BLACK: Pixel = [0, 0, 0, 255];

/** Within a few levels per channel (GIF palettes and scaling shift colours a little). */
function expectNear(actual: Pixel, expected: Pixel, tolerance = 24) {
  expect(
    actual.map((channel, index) => Math.abs(channel - expected[index]!) <= tolerance),
    `${actual} near ${expected}`,
  ).toEqual([true, true, true, true]);
}

describe(`collage, favicons and GIF (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const session = () => tests.browser.session;

  const files = pageFiles(tests);
  const openTool = files.openTool;

  /** Paints a PNG in the page whose pixel at (x, y) is `paint(x, y)` (a function's source). */
  const paint = (name: string, width: number, height: number, paintSource: string) => files.paint(name, width, height, paintSource);
  const bytesFile = (name: string, bytes: number[]) => files.bytes(name, bytes, "image/png");
  const drop = (...names: string[]) => files.drop(names);

  /** Presses a button and waits for the file it saves; gives its name and bytes. */
  const download = (caption: string, timeout = 20_000) => files.saveBy(caption, timeout);

  const decode = (bytes: Buffer, points: Point[]) => files.decode(bytes, { points });

  const errorLine = () => form.textOf(".tool-error");

  /** Takes the page's errors, which must all be the console lines the page writes on purpose. */
  const takeExpectedConsoleErrors = async (pattern: RegExp) => {
    const errors = await tests.browser.takePageErrors();
    expect(errors.length).toBeGreaterThan(0);
    for (const line of errors) expect(line).toMatch(pattern);
  };

  it("Collage Maker: two pictures on an 800 × 800 PNG; remove, clear and background; an unreadable file is skipped", async () => {
    await openTool("/image-generators/collage-maker");
    expect(await form.sectionLabels()).toEqual(["Add Images", "Canvas (Interactive)"]);
    expect(await form.textOf(".image-collage-help")).toBe(
      "Controls:Click & drag to moveUse corner handles to resizeUse top handle to rotateClick 'Remove Layer' to delete",
    );
    await session().waitFor("return document.querySelectorAll('.image-collage-stage canvas').length === 2;", {
      what: "the collage canvas",
    });
    const whenAdded = () =>
      session().waitFor("return document.querySelector('.image-collage-stage[aria-busy]') === null;", { what: "the pictures" });

    // A red 1000 × 500 picture (scaled to 400 × 200) and a blue 200 × 200 one on top, both somewhere in
    // the top left 600 × 600: the bottom right corner stays background.
    await paint("red.png", 1000, 500, "() => [255, 0, 0, 255]");
    await paint("blue.png", 200, 200, "() => [0, 0, 255, 255]");
    await bytesFile("notes.png", [1, 2, 3]);
    await drop("red.png", "notes.png", "blue.png");
    await whenAdded();
    expect(await errorLine()).toBe("❌ Not added, as it could not be read as an image: notes.png");
    await takeExpectedConsoleErrors(/Error loading image/);

    const grid: [number, number][] = [];
    for (let y = 0; y < 600; y += 10) for (let x = 0; x < 800; x += 10) grid.push([x, y]);
    const isRed = (pixel: Pixel) => pixel[0] > 200 && pixel[2] < 60;
    const isBlue = (pixel: Pixel) => pixel[2] > 200 && pixel[0] < 60;
    const colours = (pixels: Pixel[]) => ({ red: pixels.filter(isRed).length, blue: pixels.filter(isBlue).length });
    const collage = async () => {
      const { name, bytes } = await download("Download Collage");
      expect(name).toMatch(/^collage_\d{13}\.png$/);
      expect(pngSize(bytes)).toEqual({ width: 800, height: 800 });
      const decoded = await decode(bytes, [[799, 799], ...grid]);
      lastBlue = grid.filter((_, index) => isBlue(decoded.pixels[index + 1]!));
      return { corner: decoded.pixels[0]!, ...colours(decoded.pixels.slice(1)) };
    };
    let lastBlue: [number, number][] = [];

    const both = await collage();
    expect(both.corner).toEqual([255, 255, 255, 255]);
    // In 10-pixel steps: 800 points of red less the 400 the blue square may hide, and 400 of blue, less
    // an edge row or column that smoothing may blend.
    expect(both.red).toBeGreaterThanOrEqual(340);
    expect(both.blue).toBeGreaterThanOrEqual(360);

    // Saving dropped the selection: nothing is removed until the blue square is clicked.
    await form.press("Remove Selected Layer");
    expect((await collage()).blue).toBe(both.blue);
    const [blueX, blueY] = [0, 1].map((axis) => lastBlue.reduce((sum, point) => sum + point[axis]!, 0) / lastBlue.length);
    const target = await form.execute<{ x: number; y: number }>(
      `const canvas = document.querySelectorAll('.image-collage-stage canvas')[1];
       canvas.scrollIntoView({ block: 'center' });
       const box = canvas.getBoundingClientRect();
       return { x: Math.round(box.left + arguments[0] * box.width / 800), y: Math.round(box.top + arguments[1] * box.height / 800) };`,
      blueX,
      blueY,
    );
    await session().performPointerActions([
      { type: "pointerMove", x: target.x, y: target.y },
      { type: "pointerDown" },
      { type: "pointerUp" },
    ]);
    await form.press("Remove Selected Layer");
    const redOnly = await collage();
    expect(redOnly.red).toBeGreaterThanOrEqual(740);
    expect(redOnly.blue).toBe(0);

    await form.execute(
      `const input = document.querySelector('.image-collage-colour');
       Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, '#00ff00');
       input.dispatchEvent(new Event('input', { bubbles: true }));`,
    );
    await form.press("Clear All");
    const cleared = await collage();
    expect(cleared).toEqual({ corner: [0, 255, 0, 255], red: 0, blue: 0 });
  });

  it("Favicon Generator: the archive's entries, sizes and cover crop; an unreadable file says so", async () => {
    await openTool("/image-generators/favicon-generator");
    expect(await form.sectionLabels()).toEqual(["Upload Master Image", "What you get"]);
    expect(
      await form.execute<string[]>(
        "return [...document.querySelectorAll('.image-favicon-contents li')].map((item) => item.textContent);",
      ),
    ).toEqual([
      "✓ favicon.ico - Standard browser favicon",
      "✓ favicon-16x16.png - Small web UI",
      "✓ favicon-32x32.png - Standard web UI",
      "✓ favicon-48x48.png - Windows UI",
      "✓ favicon-128x128.png - Chrome Web Store",
      "✓ favicon-192x192.png - Android / Apple Touch",
      "✓ favicon-512x512.png - Android / PWA Large",
      "✓ instructions.html - Ready-to-copy meta tags",
    ]);
    expect(await form.textOf(".image-favicon-note")).toBe("For best results, upload a square image at least 512x512 pixels.");
    expect(await form.execute<number>("return document.querySelectorAll('.tool-workspace .btn-primary').length;")).toBe(0);

    // A file that is not an image: the run ends with a message instead of nothing.
    await bytesFile("broken.png", [0x89, 0x50, 0x4e, 0x47, 1, 2, 3]);
    await drop("broken.png");
    await form.press("Generate Favicons (ZIP)");
    expect(await settled(errorLine, "❌ This file could not be read as an image.")).toBe(
      "❌ This file could not be read as an image.",
    );
    expect(await form.textOf(".btn-primary")).toBe("Generate Favicons (ZIP)");
    await takeExpectedConsoleErrors(/Favicon generation failed/);

    // 200 × 100: black outer quarters, red and green in the middle 100 × 100, which alone must show.
    await paint(
      "wide.png",
      200,
      100,
      "(x) => x < 50 || x >= 150 ? [0, 0, 0, 255] : x < 100 ? [255, 0, 0, 255] : [0, 255, 0, 255]",
    );
    await drop("wide.png");
    const { name, bytes } = await download("Generate Favicons (ZIP)");
    expect(name).toBe("favicons.zip");
    expect(await errorLine()).toBeNull();
    const archive = await JSZip.loadAsync(bytes);
    expect(Object.keys(archive.files)).toEqual([
      "favicon-16x16.png",
      "favicon-32x32.png",
      "favicon.ico",
      "favicon-48x48.png",
      "favicon-128x128.png",
      "favicon-192x192.png",
      "favicon-512x512.png",
      "instructions.html",
    ]);
    for (const edge of [16, 32, 48, 128, 192, 512]) {
      expect(pngSize(await archive.file(`favicon-${edge}x${edge}.png`)!.async("nodebuffer"))).toEqual({
        width: edge,
        height: edge,
      });
    }
    const ico = await archive.file("favicon.ico")!.async("nodebuffer");
    expect(ico.equals(await archive.file("favicon-32x32.png")!.async("nodebuffer"))).toBe(true);
    const instructions = await archive.file("instructions.html")!.async("string");
    expect(instructions).toContain("<h3>Add these tags to your HTML &lt;head&gt;</h3>");
    expect(instructions).toContain('&lt;link rel="apple-touch-icon" sizes="192x192" href="/favicon-192x192.png"&gt;<br>');

    const large = await decode(await archive.file("favicon-512x512.png")!.async("nodebuffer"), [
      [0, 256],
      [250, 256],
      [262, 256],
      [511, 256],
    ]);
    expectNear(large.pixels[0]!, RED);
    expectNear(large.pixels[1]!, RED);
    expectNear(large.pixels[2]!, GREEN);
    expectNear(large.pixels[3]!, GREEN);
    const small = await decode(await archive.file("favicon-16x16.png")!.async("nodebuffer"), [
      [0, 8],
      [15, 8],
    ]);
    expectNear(small.pixels[0]!, RED, 40);
    expectNear(small.pixels[1]!, GREEN, 40);
    expect(small.pixels.some((pixel) => pixel.every((channel, index) => channel === BLACK[index]))).toBe(false);
  });

  it("GIF Maker: frames centred on white at the largest size, the chosen delay, the count; a broken frame stops with a message", async () => {
    await openTool("/image-generators/gif-maker");
    expect(await form.sectionLabels()).toEqual(["Upload Sequence (0 images)", "GIF Result"]);
    expect(await form.textOf(".image-gif-placeholder")).toBe("Upload images to see preview.");

    await paint("wide.png", 100, 50, "() => [255, 0, 0, 255]");
    await paint("tall.png", 50, 100, "() => [0, 0, 255, 255]");
    await bytesFile("broken.png", [1, 2, 3]);
    // Picks append: two now, one more later.
    await drop("wide.png", "tall.png");
    expect(await settled(async () => (await form.sectionLabels())[0], "Upload Sequence (2 images)")).toBe(
      "Upload Sequence (2 images)",
    );
    expect(
      await form.execute<string[]>(
        "return [...document.querySelectorAll('.slider-field .form-label')].map((label) => label.textContent);",
      ),
    ).toEqual(["Frame Delay: 500ms", "Quality: 10 (Lower is better but slower)"]);
    await drop("broken.png");
    await form.press("Generate GIF");
    expect(await settled(errorLine, "❌ Error creating GIF: broken.png could not be read as an image.")).toBe(
      "❌ Error creating GIF: broken.png could not be read as an image.",
    );
    expect(await form.textOf(".image-gif-placeholder")).toBe("Upload images to see preview.");
    await takeExpectedConsoleErrors(/Error creating GIF/);

    await form.press("Clear");
    expect((await form.sectionLabels())[0]).toBe("Upload Sequence (0 images)");
    await drop("wide.png", "tall.png");
    await drop("wide.png");
    await settled(async () => (await form.sectionLabels())[0], "Upload Sequence (3 images)");
    // The delay slider set as a user drags it: 300 ms is stored as 30 hundredths.
    await form.execute(
      `const slider = document.querySelectorAll('.slider-field input')[0];
       Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(slider, '300');
       slider.dispatchEvent(new Event('input', { bubbles: true }));`,
    );
    expect(await form.textOf(".slider-field .form-label")).toBe("Frame Delay: 300ms");
    await form.press("Generate GIF");
    await session().waitFor("return document.querySelector('.image-gif-result img')?.complete === true;", {
      what: "the GIF",
      timeout: 20_000,
    });
    expect(await errorLine()).toBeNull();
    const { name, bytes } = await download("Download GIF");
    expect(name).toMatch(/^animated_\d{13}\.gif$/);
    const facts = gifFacts(bytes);
    expect(facts).toMatchObject({ width: 100, height: 100, looping: true });
    expect(facts.frames).toEqual(Array.from({ length: 3 }, () => ({ width: 100, height: 100, delay: 30 })));
    // The first frame: the red 100 × 50 picture between white bands 25 pixels high.
    const first = await decode(bytes, [
      [50, 10],
      [50, 30],
      [50, 70],
      [50, 90],
      [5, 50],
    ]);
    expect([first.width, first.height]).toEqual([100, 100]);
    expectNear(first.pixels[0]!, [255, 255, 255, 255]);
    expectNear(first.pixels[1]!, RED);
    expectNear(first.pixels[2]!, RED);
    expectNear(first.pixels[3]!, [255, 255, 255, 255]);
    expectNear(first.pixels[4]!, RED);

    // Tall one first: blue between white bands 25 pixels wide.
    await form.press("Clear");
    await drop("tall.png", "wide.png");
    await settled(async () => (await form.sectionLabels())[0], "Upload Sequence (2 images)");
    const firstUrl = await form.execute<string>("return document.querySelector('.image-gif-result img').src;");
    await form.press("Generate GIF");
    await session().waitFor(
      "const image = document.querySelector('.image-gif-result img'); return image.src !== arguments[0] && image.complete;".replace(
        "arguments[0]",
        JSON.stringify(firstUrl),
      ),
      { what: "the second GIF", timeout: 20_000 },
    );
    const second = await download("Download GIF");
    expect(gifFacts(second.bytes).frames).toHaveLength(2);
    const tallFirst = await decode(second.bytes, [
      [10, 50],
      [30, 50],
      [70, 50],
      [90, 50],
    ]);
    expectNear(tallFirst.pixels[0]!, [255, 255, 255, 255]);
    expectNear(tallFirst.pixels[1]!, BLUE);
    expectNear(tallFirst.pixels[2]!, BLUE);
    expectNear(tallFirst.pixels[3]!, [255, 255, 255, 255]);
  });
});
