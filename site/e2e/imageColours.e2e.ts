// Get Colors from Image, Image Color Picker, Color Palette from Image, EXIF Viewer & Remover and Image
// Watermark. Images are painted in the page (or read from a fixture) and dropped on the drop zones;
// saved files are read back from their bytes: signatures, JPEG segments, sizes and decoded pixels.

import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { colourDistance, countPixels, pageFiles } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

const EXIF_PHOTO = [...readFileSync(new URL("./fixtures/exif-photo.jpg", import.meta.url))];

// A 40 × 20 image: three quarters red (left), one quarter blue (right).
const RED_AND_BLUE = "(x) => x < 30 ? [255, 0, 0, 255] : [0, 0, 255, 255]";

/** The JPEG's segment markers before the image data, with APP1's identifier. */
function jpegSegments(bytes: Buffer): string[] {
  const segments: string[] = [];
  let offset = 2;
  while (offset + 4 <= bytes.length && bytes[offset] === 0xff) {
    const marker = bytes[offset + 1]!;
    if (marker === 0xda) break;
    const length = bytes.readUInt16BE(offset + 2);
    const name = `ff${marker.toString(16)}`;
    segments.push(marker === 0xe1 ? `${name} ${bytes.subarray(offset + 4, offset + 8).toString("latin1")}` : name);
    offset += 2 + length;
  }
  return segments;
}

describe(`colour extraction, metadata and watermark (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const session = () => tests.browser.session;

  const files = pageFiles(tests);
  const open = files.openTool;

  /** Drops an image painted by `paint` (a function text of x and y giving [r, g, b, a]). */
  const dropImage = (width: number, height: number, paint: string, name = "picture.png", type = "image/png") =>
    files.dropPainted(width, height, paint, { name, type });
  const dropBytes = files.dropBytes;
  /** Presses a button and waits for the file it saves. */
  const download = files.saveBy;

  const texts = (selector: string) =>
    form.execute<string[]>("return [...document.querySelectorAll('.tool-workspace ' + arguments[0])].map((node) => node.textContent);", selector);
  const cellTexts = () => texts(".gradient-cell");
  const copiedAfter = async (selector: string) => {
    await form.execute(
      "window.__copiedTexts = []; document.querySelector('.tool-workspace ' + arguments[0]).scrollIntoView({ block: 'center' });",
      selector,
    );
    // A real click: the clipboard takes a text only in answer to the user.
    await session().click(await session().find(`.tool-workspace ${selector}`));
    return session().waitFor<string[]>("return window.__copiedTexts.length > 0 && window.__copiedTexts;", { what: "a copy" });
  };

  it("extracts the dominant colours and the palette of a two-colour image", async () => {
    await open("/image-colors/get-colors-image");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Options"]);
    expect(await form.fieldValue("Number of colors")).toBe("8");
    expect(await texts("button")).toEqual([]);
    await dropImage(40, 20, RED_AND_BLUE);
    // Extracted at once on load.
    expect(await settled(cellTexts, ["#FF0000", "#0000FF"])).toEqual(["#FF0000", "#0000FF"]);
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Options", "Dominant Colors (2)"]);
    expect(await form.textOf(".file-drop-title")).toBe("Change Image");
    expect(await form.resultCells()).toEqual([
      { label: "HEX", value: "#FF0000" },
      { label: "RGB", value: "255, 0, 0" },
      { label: "HSL", value: "0°, 100%, 50%" },
      { label: "HEX", value: "#0000FF" },
      { label: "RGB", value: "0, 0, 255" },
      { label: "HSL", value: "240°, 100%, 50%" },
    ]);
    expect(await copiedAfter(".gradient-cell:nth-child(2)")).toEqual(["#0000ff"]);
    await form.setField("Number of colors", "1");
    await form.press("Extract Colors");
    expect(await settled(cellTexts, ["#FF0000"])).toEqual(["#FF0000"]);
    expect(await form.sectionLabels()).toContain("Dominant Colors (1)");
    // "0" means the default 8.
    await form.setField("Number of colors", "0");
    await form.press("Extract Colors");
    expect(await settled(cellTexts, ["#FF0000", "#0000FF"])).toEqual(["#FF0000", "#0000FF"]);

    await open("/image-utilities/color-palette-from-image");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Number of Colors"]);
    expect(await form.textOf(".image-colours-slider-value")).toBe("8");
    await dropImage(40, 20, RED_AND_BLUE);
    await form.press("Extract Palette");
    await session().waitFor("return document.querySelectorAll('.image-colours-card').length === 2", { what: "two cards" });
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Number of Colors", "Color Palette (2 colors)"]);
    expect(await texts(".image-colours-card")).toEqual([
      "#FF0000rgb(255, 0, 0)75% of image",
      "#0000FFrgb(0, 0, 255)25% of image",
    ]);
    expect(
      await form.execute<string[]>(
        "return [...document.querySelectorAll('.image-colours-strip-part')].map((part) => part.title + ' ' + Math.round(part.getBoundingClientRect().width / part.parentElement.clientWidth * 100));",
      ),
    ).toEqual(["#ff0000 (75%) 75", "#0000ff (25%) 25"]);
    expect(await form.copyWith("Copy All")).toBe("#ff0000 - rgb(255, 0, 0) - 75%\n#0000ff - rgb(0, 0, 255) - 25%");
    expect(await form.copyWith("Copy CSS")).toBe(":root {\n  --palette-1: #ff0000;\n  --palette-2: #0000ff;\n}");
    expect(await copiedAfter(".image-colours-card:nth-child(2)")).toEqual(["#0000ff"]);
    expect(await form.textOf(".image-colours-note")).toBe("Click any color to copy its hex code");
    // A new pick clears the palette.
    await dropImage(10, 10, "() => [0, 255, 0, 255]");
    await session().waitFor("return document.querySelector('.image-colours-card') === null", { what: "the palette cleared" });
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Number of Colors"]);

    // A file that is no image says so and leaves no spinner.
    await dropBytes([1, 2, 3], "notes.png", "image/png");
    expect(await settled(() => form.textOf(".tool-error"), "❌ This file could not be read as an image.")).toBe(
      "❌ This file could not be read as an image.",
    );
  });

  it("picks the colour under a click, black just outside the right and bottom edges", async () => {
    await open("/image-colors/image-color-picker");
    // 1400 × 200: green left half, yellow right half, drawn at 700 × 100.
    await dropImage(1400, 200, "(x) => x < 700 ? [0, 128, 0, 255] : [255, 255, 0, 255]");
    await session().waitFor("return document.querySelector('canvas.image-colours-picker-canvas') !== null", { what: "the canvas" });
    expect(await form.execute<number[]>("const canvas = document.querySelector('.image-colours-picker-canvas'); return [canvas.width, canvas.height];")).toEqual([
      700, 100,
    ]);
    expect(await form.sectionLabels()).toEqual(["Upload Image"]);
    const box = await form.execute<{ left: number; top: number; width: number; height: number }>(
      `const canvas = document.querySelector('.image-colours-picker-canvas');
       canvas.scrollIntoView({ block: 'center' });
       const { left, top, width, height } = canvas.getBoundingClientRect();
       return { left, top, width, height };`,
    );
    const clickAt = (fraction: number) =>
      session().performPointerActions([
        { type: "pointerMove", x: box.left + box.width * fraction, y: box.top + box.height / 2 },
        { type: "pointerDown" },
        { type: "pointerUp" },
      ]);
    await clickAt(0.25);
    expect(await settled(() => form.textOf(".result-value"), "#008000")).toBe("#008000");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Picked Color"]);
    expect(await form.resultCells()).toEqual([
      { label: "HEX", value: "#008000" },
      { label: "RGB", value: "0, 128, 0" },
      { label: "HSL", value: "120°, 100%, 25%" },
    ]);
    await clickAt(0.75);
    expect(await settled(() => form.textOf(".result-value"), "#FFFF00")).toBe("#FFFF00");
    // A click on the very edge reads the pixel past the canvas.
    await form.execute(
      `const canvas = document.querySelector('.image-colours-picker-canvas');
       const box = canvas.getBoundingClientRect();
       canvas.dispatchEvent(new MouseEvent('click', { bubbles: true, clientX: Math.ceil(box.right), clientY: Math.ceil(box.bottom) }));`,
    );
    expect(await settled(() => form.textOf(".result-value"), "#000000")).toBe("#000000");
    await form.press("Change Image");
    expect(await form.sectionLabels()).toEqual(["Upload Image"]);
    expect(await form.textOf(".file-drop-title")).toBe("Choose Image");
  });

  it("shows a photo's EXIF tags and saves it without them; an image without EXIF says so", async () => {
    await open("/image-utilities/exif-viewer");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Metadata Results"]);
    expect(await form.textOf(".image-exif-placeholder")).toBe("Upload a JPEG or TIFF image to view its EXIF metadata.");
    expect(await form.execute<string>("return document.querySelector('.tool-workspace input[type=file]').accept;")).toBe(
      "image/jpeg,image/tiff",
    );
    await dropBytes(EXIF_PHOTO, "photo.jpg", "image/jpeg");
    await session().waitFor("return document.querySelector('.image-exif-table') !== null", { what: "the tag table" });
    const rows = await form.execute<string[][]>(
      "return [...document.querySelectorAll('.image-exif-table tr')].map((row) => [...row.children].map((cell) => cell.textContent));",
    );
    expect(rows.slice(0, 2)).toEqual([
      ["Make", "PocketCam"],
      ["Model", "PB-100"],
    ]);
    expect(rows).toContainEqual(["DateTimeOriginal", "2024:05:06 07:08:09"]);
    expect(rows).toContainEqual(["GPSLatitude", "48, 51, 30.24"]);

    const saved = await download("Download Image without Metadata");
    expect(saved.name).toBe("stripped_photo.jpg");
    expect(saved.bytes.subarray(0, 3).toString("hex")).toBe("ffd8ff");
    expect(jpegSegments(saved.bytes).filter((segment) => segment.startsWith("ffe1"))).toEqual([]);
    expect(jpegSegments(Buffer.from(EXIF_PHOTO))).toContain("ffe1 Exif");
    const inspected = await files.decode(saved.bytes);
    expect([inspected.width, inspected.height]).toEqual([40, 30]);

    // A JPEG written by the canvas has no EXIF block.
    await dropImage(20, 20, "() => [200, 100, 50, 255]", "plain.jpg", "image/jpeg");
    expect(await settled(() => form.textOf(".image-exif-error"), "No EXIF data found in this image.")).toBe(
      "No EXIF data found in this image.",
    );
    expect(await texts("button")).toEqual([]);
  });

  it("stamps the text where the settings say and saves a PNG of the image's size", async () => {
    await open("/image-utilities/image-watermark");
    expect(await form.sectionLabels()).toEqual(["Settings", "Live Preview"]);
    expect(await form.textOf(".image-watermark-placeholder")).toBe("Upload an image to start editing.");
    await dropImage(300, 200, "() => [0, 0, 0, 255]", "scene.png");
    await session().waitFor("return document.querySelector('canvas.image-watermark-canvas') !== null", { what: "the preview" });
    expect(await form.fieldValue("Watermark Text")).toBe("© PocketBench");
    expect(await form.fieldValue("Color")).toBe("#ffffff");
    expect(await form.fieldValue("Position")).toBe("bottom-right");
    expect(await form.optionTexts("Position")).toEqual(["Bottom Right", "Bottom Left", "Top Right", "Top Left", "Center"]);
    expect(await texts("label.form-label")).toEqual(["Watermark Text", "Color", "Position", "Font Size (48px)", "Opacity (50%)"]);

    // Default: bottom right, so the top left stays black.
    const first = await download("Download Image");
    expect(first.name).toBe("watermarked_scene.png");
    expect(first.bytes.subarray(1, 4).toString("latin1")).toBe("PNG");
    const regions = [
      [0, 0, 150, 80],
      [150, 120, 150, 80],
    ];
    const inspect = async (bytes: Buffer) => {
      const image = await files.decode(bytes, { withData: true });
      // Pixels in each region that stand apart from the black background.
      const changed = regions.map((region) => countPixels(image, (pixel) => colourDistance(pixel, [0, 0, 0]) > 24, region));
      return { width: image.width, height: image.height, changed };
    };
    const before = await inspect(first.bytes);
    expect([before.width, before.height]).toEqual([300, 200]);
    expect(before.changed[0]).toBe(0);
    expect(before.changed[1]).toBeGreaterThan(50);

    await form.choose("Position", "Top Left");
    await form.setField("Watermark Text", "MARK");
    await form.setField("Font Size (48px)", "60");
    await form.setField("Opacity (50%)", "1");
    expect(await texts("label.form-label")).toEqual(["Watermark Text", "Color", "Position", "Font Size (60px)", "Opacity (100%)"]);
    const moved = await inspect((await download("Download Image")).bytes);
    expect(moved.changed[0]).toBeGreaterThan(50);
    expect(moved.changed[1]).toBe(0);

    await form.press("Change Image");
    expect(await form.textOf(".image-watermark-placeholder")).toBe("Upload an image to start editing.");
    expect(await form.textOf(".file-drop-zone")).not.toBeNull();
  });
});
