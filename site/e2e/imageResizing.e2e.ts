// The resizing tools: Resize Image, Bulk Image Resize and Image Enlarger. Images are drawn in the page,
// dropped on the drop zone, and every download is caught, fetched and parsed: signature, size in the
// header and pixels decoded in the page; the archive's entries read with JSZip here.

import JSZip from "jszip";
import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { jpegSize, pageFiles, pngSize, PNG_SIGNATURE, webpSize, type Pixel, type Point } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

/**
 * A PNG of `width` × `height` black pixels (1-bit grey), small even for a very large size: each row
 * is a filter byte and zero bits, deflated.
 */
async function blackPng(width: number, height: number): Promise<Buffer> {
  const { deflateSync, crc32 } = await import("node:zlib");
  const chunk = (type: string, data: Buffer) => {
    const typed = Buffer.concat([Buffer.from(type, "latin1"), data]);
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(typed));
    return Buffer.concat([length, typed, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([1, 0, 0, 0, 0], 8);
  const rows = Buffer.alloc((1 + Math.ceil(width / 8)) * height);
  return Buffer.concat([PNG_SIGNATURE, chunk("IHDR", header), chunk("IDAT", deflateSync(rows, { level: 9 })), chunk("IEND", Buffer.alloc(0))]);
}

// Left half red, right half blue, bottom right quarter transparent (blue in a JPEG).
const halves = (type: string) =>
  `(x, y, width, height) => x < width / 2 ? [255, 0, 0, 255] : y < height / 2 || ${type === "image/jpeg"} ? [0, 0, 255, 255] : [0, 0, 0, 0]`;

describe(`resizing tools (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const session = () => tests.browser.session;

  const files = pageFiles(tests);
  const openTool = files.openTool;

  /** Paints a picture kept as `key` (a key "a.png#2" makes a second file named "a.png"). */
  const drawFile = (key: string, type: string, width: number, height: number) =>
    files.paint(key, width, height, halves(type), { name: key.replace(/#.*$/, ""), type, quality: 0.95 });
  const bytesFile = (name: string, type: string, bytes: Buffer) => files.bytes(name, bytes, type);
  const drop = (...keys: string[]) => files.drop(keys);

  /** Waits for the `count`th download and gives its name and bytes. */
  const download = (count: number) => files.download(count - 1, 20_000);
  const downloadCount = files.downloadCount;
  /** The RGBA values of the `count`th downloaded image at the points. */
  const pixels = async (count: number, points: Point[]) => (await files.decode((await download(count)).bytes, { points })).pixels;

  const waitForText = (selector: string, text: string) =>
    session().waitFor<boolean>(
      `return document.querySelector('.tool-workspace ' + ${JSON.stringify(selector)})?.textContent === ${JSON.stringify(text)};`,
      { what: `${selector} reading ${text}`, timeout: 20_000 },
    );
  /** Presses the action and waits until the result image is a new one. */
  async function pressForResult(caption: string, image: string) {
    const before = await form.execute<string | null>("return document.querySelector(arguments[0])?.src ?? null;", image);
    await form.press(caption);
    await session().waitFor(
      `const now = document.querySelector(${JSON.stringify(image)})?.src;
       return now !== undefined && now !== ${JSON.stringify(before)};`,
      { what: `a new result after ${caption}`, timeout: 20_000 },
    );
  }
  const pillTexts = () =>
    form.execute<{ all: string[]; selected: string[] }>(
      `const pills = [...document.querySelectorAll('.tool-workspace .radio-option')];
       return { all: pills.map((pill) => pill.textContent), selected: pills.filter((pill) => pill.classList.contains('selected')).map((pill) => pill.textContent) };`,
    );
  const errorText = () => form.textOf(".tool-error");
  const buttonState = (caption: string) =>
    form.execute<{ disabled: boolean } | null>(
      "const button = [...document.querySelectorAll('.tool-workspace button')].find((b) => b.textContent === arguments[0]); return button ? { disabled: button.disabled } : null;",
      caption,
    );
  const isClose = (actual: Pixel, expected: Pixel, tolerance = 8) => actual.every((value, index) => Math.abs(value - expected[index]!) <= tolerance);

  it("resizes in pixels and percent with the ratio locked, and says why a file cannot be used", async () => {
    await openTool("/image-editors/resize-image");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "New Size"]);
    expect(await form.textOf(".file-drop-title")).toBe("Choose Image");
    expect(await buttonState("Resize")).toEqual({ disabled: true });

    await drawFile("photo.png", "image/png", 80, 60);
    await drop("photo.png");
    await waitForText(".image-resize-original", "Original: 80 × 60 px");
    expect(await form.textOf(".file-drop-title")).toBe("Change Image");
    expect([await form.fieldValue("Width (px)"), await form.fieldValue("Height (px)")]).toEqual(["80", "60"]);
    await form.setField("Width (px)", "40");
    expect(await settled(() => form.fieldValue("Height (px)"), "30")).toBe("30");
    await pressForResult("Resize", ".image-resize-result");
    await settled(() => form.sectionLabels(), ["Upload Image", "New Size", "Result"]);
    expect(await form.sectionLabels()).toEqual(["Upload Image", "New Size", "Result"]);
    expect(await downloadCount()).toBe(0);
    await form.press("Download");
    const pixelCopy = await download(1);
    expect(pixelCopy.name).toBe("resized.png");
    expect(pngSize(pixelCopy.bytes)).toEqual({ width: 40, height: 30 });
    const [red, blue, clear] = await pixels(1, [[5, 5], [35, 5], [35, 25]]);
    expect(isClose(red!, [255, 0, 0, 255])).toBe(true);
    expect(isClose(blue!, [0, 0, 255, 255])).toBe(true);
    expect(clear![3]).toBe(0); // transparency kept

    // Percent: the fields keep their texts and are read as percentages; the lock copies the number.
    await form.pick(" Percent");
    expect([await form.fieldValue("Width (%)"), await form.fieldValue("Height (%)")]).toEqual(["40", "30"]);
    await form.setField("Width (%)", "50");
    expect(await settled(() => form.fieldValue("Height (%)"), "50")).toBe("50");
    await form.execute("document.querySelector('.tool-workspace .check-option input').click();");
    await form.setField("Height (%)", "200");
    expect(await form.fieldValue("Width (%)")).toBe("50");
    await pressForResult("Resize", ".image-resize-result");
    await form.press("Download");
    expect(pngSize((await download(2)).bytes)).toEqual({ width: 40, height: 120 });
    // Both fields cleared: a copy at the natural size.
    await form.setField("Width (%)", "");
    await form.setField("Height (%)", "");
    await pressForResult("Resize", ".image-resize-result");
    await form.press("Download");
    expect(pngSize((await download(3)).bytes)).toEqual({ width: 80, height: 60 });

    // A file that is not an image, or empty: a message, no image, nothing saved.
    await bytesFile("notes.txt", "text/plain", Buffer.from("not a picture"));
    await bytesFile("empty.png", "image/png", Buffer.alloc(0));
    for (const name of ["notes.txt", "empty.png"]) {
      await drop(name);
      await waitForText(".tool-error", "❌ This file could not be read as an image.");
      expect(await form.textOf(".image-resize-original")).toBeNull();
      expect(await buttonState("Resize")).toEqual({ disabled: true });
      await drop("photo.png");
      await waitForText(".image-resize-original", "Original: 80 × 60 px");
      expect(await errorText()).toBeNull();
    }
    // A PNG cut short: the engine shows what it could decode (its header's size) or it is refused.
    const whole = (await download(1)).bytes;
    await bytesFile("cut.png", "image/png", whole.subarray(0, whole.length >> 1));
    await drop("cut.png");
    const cut = await session().waitFor<string>(
      "return document.querySelector('.tool-workspace .tool-error')?.textContent ?? (document.querySelector('.tool-workspace .image-resize-original')?.textContent === 'Original: 40 × 30 px' && 'decoded');",
      { what: "the cut file refused or decoded" },
    );
    expect(["❌ This file could not be read as an image.", "decoded"]).toContain(cut);

    // 1 × 1 at 1 %: still one pixel. 20,000 × 20,000 at its natural size: beyond any canvas, a message.
    await drawFile("dot.png", "image/png", 1, 1);
    await drop("dot.png");
    await waitForText(".image-resize-original", "Original: 1 × 1 px");
    await form.setField("Width (%)", "1");
    await form.setField("Height (%)", "1");
    await pressForResult("Resize", ".image-resize-result");
    await form.press("Download");
    expect(pngSize((await download(4)).bytes)).toEqual({ width: 1, height: 1 });
    await bytesFile("huge.png", "image/png", await blackPng(20_000, 20_000));
    await drop("huge.png");
    await waitForText(".image-resize-original", "Original: 20000 × 20000 px");
    await form.pick(" Pixels");
    await form.press("Resize");
    await waitForText(
      ".tool-error",
      "❌ The image could not be encoded: it is larger than this browser's canvas allows. Try a smaller image.",
    );
    expect(await downloadCount()).toBe(4);
    expect(await buttonState("Resize")).toEqual({ disabled: false });
  });

  it("resizes a list of files into one archive, and names the file that stops a run", async () => {
    await openTool("/image-editors/bulk-image-resize");
    expect(await form.sectionLabels()).toEqual(["Upload Images", "Selected Files"]);
    expect(await form.textOf(".file-drop-title")).toBe("Choose Files");
    expect(await form.textOf(".image-resize-no-files")).toBe("No files selected yet.");
    expect(await form.textOf(".image-resize-count")).toBe("0 images selected.");
    expect([await form.fieldValue("Max Width (px)"), await form.fieldValue("Max Height (px)")]).toEqual(["800", "600"]);
    expect(await buttonState("Resize 0 Images (ZIP)")).toEqual({ disabled: true });
    expect(await buttonState("Clear All")).toBeNull();

    await drawFile("a.png", "image/png", 160, 120);
    await drawFile("b.jpg", "image/jpeg", 100, 400);
    await drawFile("c.webp", "image/webp", 300, 100);
    await drawFile("a.png#2", "image/png", 40, 40);
    await drop("a.png", "b.jpg");
    await drop("c.webp", "a.png#2"); // a second pick adds to the list
    await waitForText(".image-resize-count", "4 images selected.");
    const listed = await form.execute<string[][]>(
      "return [...document.querySelectorAll('.image-resize-file')].map((row) => [...row.children].map((cell) => cell.textContent));",
    );
    const sizes = await files.sizes(["a.png", "b.jpg", "c.webp", "a.png#2"]);
    expect(listed).toEqual(
      ["a.png", "b.jpg", "c.webp", "a.png"].map((name, index) => [name, `${(sizes[index]! / 1024).toFixed(1)} KB`]),
    );

    // Every state the button and the working line show during the run is recorded.
    await form.execute(`
      window.__shown = new Set();
      const workspace = document.querySelector('.tool-workspace');
      window.__watch = new MutationObserver(() => {
        for (const element of workspace.querySelectorAll('.working-line, .btn-primary')) window.__shown.add(element.textContent);
      });
      window.__watch.observe(workspace, { subtree: true, childList: true, characterData: true });`);
    await form.press("Resize 4 Images (ZIP)");
    const archive = await download(1);
    expect(archive.name).toBe("resized_images.zip");
    expect(archive.bytes.readUInt16LE(8)).toBe(0); // the first entry is stored, not deflated
    const shown = await form.execute<string[]>("window.__watch.disconnect(); return [...window.__shown];");
    expect(shown).toContain("Processing...");
    expect(shown).toContain("Resizing 1 of 4: a.png");
    expect(shown.every((text) => /^(Processing\.\.\.|Resize 4 Images \(ZIP\)|Resizing [1-4] of 4: [abc]\.(png|jpg|webp))$/.test(text))).toBe(true);
    const zip = await JSZip.loadAsync(archive.bytes);
    expect(Object.keys(zip.files)).toEqual(["resized_a.png", "resized_b.jpg", "resized_c.webp"]);
    const entry = (name: string) => zip.file(name)!.async("nodebuffer");
    // The later "a.png" (40 × 40) replaced the first; every image grows or shrinks to touch 800 × 600.
    expect(pngSize(await entry("resized_a.png"))).toEqual({ width: 600, height: 600 });
    expect(jpegSize(await entry("resized_b.jpg"))).toEqual({ width: 150, height: 600 });
    expect(webpSize(await entry("resized_c.webp"))).toEqual({ width: 800, height: 266 });
    expect(await buttonState("Resize 4 Images (ZIP)")).toEqual({ disabled: false });

    // Without the ratio every output is the box; a file that is no image stops the run and is named.
    await form.execute("document.querySelector('.tool-workspace .check-option input').click();");
    await form.setField("Max Width (px)", "50");
    await form.setField("Max Height (px)", "20");
    await form.press("Resize 4 Images (ZIP)");
    const boxed = await JSZip.loadAsync((await download(2)).bytes);
    expect(jpegSize(await boxed.file("resized_b.jpg")!.async("nodebuffer"))).toEqual({ width: 50, height: 20 });
    expect(webpSize(await boxed.file("resized_c.webp")!.async("nodebuffer"))).toEqual({ width: 50, height: 20 });

    await bytesFile("notes.txt", "text/plain", Buffer.from("not a picture"));
    await drop("notes.txt");
    await waitForText(".image-resize-count", "5 images selected.");
    await form.press("Resize 5 Images (ZIP)");
    await waitForText(
      ".tool-error",
      '❌ Could not resize "notes.txt": The file could not be read as an image. No archive was made.',
    );
    expect(await buttonState("Resize 5 Images (ZIP)")).toEqual({ disabled: false });
    expect(await downloadCount()).toBe(2);

    // One pick passes on at most 50 files.
    await drop(...Array<string>(51).fill("b.jpg"));
    await waitForText(".image-resize-count", "55 images selected.");

    await form.setField("Max Width (px)", "");
    await form.press("Resize 55 Images (ZIP)");
    await waitForText(".tool-error", "❌ Enter a maximum width and height of at least 1 pixel.");
    await form.press("Clear All");
    await waitForText(".image-resize-no-files", "No files selected yet.");
    expect(await form.textOf(".image-resize-count")).toBe("0 images selected.");
    expect(await buttonState("Resize 0 Images (ZIP)")).toEqual({ disabled: true });
  });

  it("enlarges by a preset or a custom factor with smoothing, and says why it cannot", async () => {
    await openTool("/image-editors/image-enlarger");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Scale Factor"]);
    expect(await form.textOf(".file-drop-title")).toBe("Choose Image");
    expect(await form.textOf(".file-drop-description")).toBe("JPG, PNG, WebP, BMP, SVG supported");
    expect(await pillTexts()).toEqual({ all: ["2x", "3x", "4x", "6x", "8x", "Custom"], selected: ["2x"] });
    expect(await buttonState("🔍 Enlarge to 2x")).toEqual({ disabled: true });
    expect(await form.formulas()).toEqual([]);

    await drawFile("photo.png", "image/png", 30, 20);
    await drop("photo.png");
    await waitForText(".formula-display", "Result: 60 × 40 px (2x enlargement)");
    expect(await form.textOf(".file-drop-title")).toBe("Change Image");
    await form.pick("3x");
    await waitForText(".formula-display", "Result: 90 × 60 px (3x enlargement)");
    await form.execute(`
      window.__captions = new Set();
      const button = document.querySelector('.tool-workspace .btn-primary');
      window.__watch = new MutationObserver(() => window.__captions.add(button.textContent));
      window.__watch.observe(button, { subtree: true, childList: true, characterData: true });`);
    await pressForResult("🔍 Enlarge to 3x", ".image-resize-result");
    expect(await form.execute<string[]>("window.__watch.disconnect(); return [...window.__captions];")).toEqual([
      "Enlarging...",
      "🔍 Enlarge to 3x",
    ]);
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Scale Factor", "Result (90 × 60 px)"]);
    await form.press("Download");
    const tripled = await download(1);
    expect(tripled.name).toBe("enlarged-3x.png");
    expect(pngSize(tripled.bytes)).toEqual({ width: 90, height: 60 });
    const [red, blue, clear, edge] = await pixels(1, [[10, 10], [80, 10], [80, 50], [44, 10]]);
    expect(isClose(red!, [255, 0, 0, 255])).toBe(true);
    expect(isClose(blue!, [0, 0, 255, 255])).toBe(true);
    expect(clear![3]).toBe(0);
    // Smoothing blends the pixels along the red and blue border instead of repeating one of them.
    expect(edge![0]).toBeGreaterThan(20);
    expect(edge![2]).toBeGreaterThan(20);

    await form.pick("Custom");
    expect(await form.fieldValue("Custom Scale")).toBe("2");
    await form.setField("Custom Scale", "2.5");
    await waitForText(".formula-display", "Result: 75 × 50 px (2.5x enlargement)");
    await form.setField("Custom Scale", "1");
    expect(await buttonState("🔍 Enlarge to 1x")).toEqual({ disabled: true });
    await form.setField("Custom Scale", "");
    expect(await buttonState("🔍 Enlarge to 2x")).toEqual({ disabled: false });
    await form.setField("Custom Scale", "2.5");
    await pressForResult("🔍 Enlarge to 2.5x", ".image-resize-result");
    await form.press("Download");
    const custom = await download(2);
    expect(custom.name).toBe("enlarged-2.5x.png");
    expect(pngSize(custom.bytes)).toEqual({ width: 75, height: 50 });

    // A new image clears the result; one beyond the largest canvas gives the reason, and no download.
    await bytesFile("huge.png", "image/png", await blackPng(20_000, 20_000));
    await drop("huge.png");
    await waitForText(".formula-display", "Result: 50000 × 50000 px (2.5x enlargement)");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Scale Factor"]);
    await form.press("🔍 Enlarge to 2.5x");
    await waitForText(
      ".tool-error",
      "The image could not be encoded: it is larger than this browser's canvas allows. Try a smaller image.",
    );
    expect(await buttonState("🔍 Enlarge to 2.5x")).toEqual({ disabled: false });
    await bytesFile("notes.txt", "text/plain", Buffer.from("not a picture"));
    await drop("notes.txt");
    await waitForText(".tool-error", "❌ This file could not be read as an image.");
    expect(await form.formulas()).toEqual([]);
    expect(await downloadCount()).toBe(2);
  });
});
