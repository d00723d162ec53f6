// Crop Image, Round Corners, Image Splitter and Merge Images. Images are painted in the page and
// dropped on the drop zones; every result is read back from the downloaded file (its signature, its
// size and its pixels decoded in the page), and the splitter's archive is read with JSZip.

import JSZip from "jszip";
import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { formatOf, pageFiles, type Pixel, type Point } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

interface SavedImage {
  name: string;
  /** "PNG", "JPEG" or the first bytes in hexadecimal. */
  format: string;
  width: number;
  height: number;
  /** The pixels asked for, in the order asked. */
  pixels: Pixel[];
}

// Four quadrants: red, green above blue, yellow (split at half the width and height).
const QUADRANTS =
  "(x, y, w, h) => x < Math.floor(w / 2) ? (y < Math.floor(h / 2) ? [255, 0, 0, 255] : [0, 0, 255, 255]) : (y < Math.floor(h / 2) ? [0, 255, 0, 255] : [255, 255, 0, 255])";

describe(`crop, corners, splitting and merging (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const session = () => tests.browser.session;

  const files = pageFiles(tests);
  const open = files.openTool;

  /** Drops a PNG painted by `paint` (a function text of x, y, width and height giving [r, g, b, a]). */
  const dropImage = (width: number, height: number, paint = QUADRANTS, zone = 0) => files.dropPainted(width, height, paint, { zone });

  /** Presses a download button (or clicks the element matching `selector`) and gives the file it saves. */
  const download = (caption: string, selector = ".tool-workspace button") =>
    files.saveWith(() => (caption !== "" ? form.press(caption) : form.execute("document.querySelector(arguments[0]).click();", selector)));

  /** Downloads an image and decodes it in the page: its format, size and the pixels at `points`. */
  const downloadImage = async (caption: string, points: Point[], selector?: string): Promise<SavedImage> => {
    const { name, bytes } = await download(caption, selector);
    const { width, height, pixels } = await files.decode(bytes, { points });
    return { name, format: formatOf(bytes), width, height, pixels };
  };

  const originalLine = () => form.textOf(".image-crop-original");
  const errorLine = () => form.textOf(".tool-error");

  describe("Crop Image", () => {
    const regionFields = async () => Promise.all(["X", "Y", "Width", "Height"].map((name) => form.fieldValue(name).then(Number)));
    /** The viewport centre of a handle, and the shown image's width. */
    const handlePoint = (handle: string) =>
      form.execute<{ x: number; y: number; shownWidth: number; viewport: [number, number] }>(
        `document.querySelector('.image-crop-area').scrollIntoView({ block: 'center' });
         const box = document.querySelector('[data-handle="' + arguments[0] + '"]').getBoundingClientRect();
         return {
           x: box.left + box.width / 2,
           y: box.top + box.height / 2,
           shownWidth: document.querySelector('.image-crop-source').getBoundingClientRect().width,
           viewport: [window.innerWidth, window.innerHeight],
         };`,
        handle,
      );
    /** Drags a handle by (dx, dy) shown pixels with the mouse, stopping at the window's edges; gives the display scale. */
    const drag = async (handle: string, dx: number, dy: number) => {
      const start = await handlePoint(handle);
      const [width, height] = start.viewport;
      const end = { x: Math.min(Math.max(start.x + dx, 1), width - 2), y: Math.min(Math.max(start.y + dy, 1), height - 2) };
      await session().performPointerActions([
        { type: "pointerMove", x: start.x, y: start.y },
        { type: "pointerDown" },
        { type: "pointerMove", x: (start.x + end.x) / 2, y: (start.y + end.y) / 2, duration: 50 },
        { type: "pointerMove", x: end.x, y: end.y, duration: 50 },
        { type: "pointerUp" },
      ]);
      return start.shownWidth / 400;
    };
    const activePreset = () => form.textOf(".image-crop-preset-active");

    it("crops by dragging the handles, by preset and by field, and saves PNG and JPG", async () => {
      await open("/image-editors/crop-image");
      expect(await form.sectionLabels()).toEqual(["Upload Image"]);
      expect(await form.textOf(".file-drop-title")).toBe("Choose Image");
      await dropImage(400, 300);
      expect(await settled(originalLine, "Original: 400 × 300 px")).toBe("Original: 400 × 300 px");
      expect(await form.textOf(".file-drop-title")).toBe("Change Image");
      expect(await form.sectionLabels()).toEqual(["Upload Image", "Adjust Crop", "Crop Region (px)"]);
      expect(await regionFields()).toEqual([0, 0, 400, 300]);
      expect(await form.textOf(".image-crop-size")).toBe("400 × 300");
      expect(await activePreset()).toBe("Free");
      expect(
        await form.execute<string[]>(
          "return [...document.querySelectorAll('.image-crop-presets button')].map((button) => button.textContent);",
        ),
      ).toEqual(["Free", "1:1", "4:3", "16:9", "3:2", "2:3", "9:16"]);

      // The south-east corner pulled in by 100 × 50 shown pixels, in image pixels by the display scale.
      const scale = await drag("se", -100, -50);
      const dragged = [0, 0, Math.round(400 - 100 / scale), Math.round(300 - 50 / scale)];
      expect(await settled(regionFields, dragged)).toEqual(dragged);
      expect(await form.textOf(".image-crop-size")).toBe(`${dragged[2]} × ${dragged[3]}`);
      // Moved by (40, 30) shown pixels.
      await drag("move", 40, 30);
      const moved = [Math.round(40 / scale), Math.round(30 / scale), dragged[2], dragged[3]];
      expect(await settled(regionFields, moved)).toEqual(moved);
      // The pointer stays captured beyond the area; sides grown past the image take all of it.
      await drag("se", 2000, 2000);
      expect(await settled(regionFields, [0, 0, 400, 300])).toEqual([0, 0, 400, 300]);

      await form.press("16:9");
      expect(await activePreset()).toBe("16:9");
      const wide = await regionFields();
      expect(wide[3]).toBe(Math.round(wide[2]! / (16 / 9)));
      await form.setField("Width", "200");
      await form.setField("X", "100");
      await form.setField("Y", "150");
      expect(await settled(regionFields, [100, 150, 200, 113])).toEqual([100, 150, 200, 113]);

      await form.press("Crop Image");
      await session().waitFor("return document.querySelector('.image-crop-result')?.complete;", { what: "the cropped result" });
      expect(await form.sectionLabels()).toEqual(["Upload Image", "Adjust Crop", "Crop Region (px)", "Result"]);
      // (100, 150) is the blue quadrant's corner at x 100..199 and the yellow one's at 200..299.
      const png = await downloadImage("Download PNG", [
        [0, 0],
        [99, 112],
        [100, 0],
        [199, 112],
      ]);
      expect(png).toEqual({
        name: "cropped.png",
        format: "PNG",
        width: 200,
        height: 113,
        pixels: [
          [0, 0, 255, 255],
          [0, 0, 255, 255],
          [255, 255, 0, 255],
          [255, 255, 0, 255],
        ],
      });
      const jpeg = await downloadImage("Download JPG", [
        [20, 50],
        [180, 50],
      ]);
      expect(jpeg).toMatchObject({ name: "cropped.jpg", format: "JPEG", width: 200, height: 113 });
      expect(jpeg.pixels[0]![2]).toBeGreaterThan(200);
      expect(jpeg.pixels[1]![0]).toBeGreaterThan(200);

      // The east handle dragged leftwards past the left edge: 10 wide, ending where the rectangle did.
      await form.press("Free");
      await drag("e", -2000, 0);
      expect(await settled(regionFields, [290, 150, 10, 113])).toEqual([290, 150, 10, 113]);
      await form.press("Reset");
      expect(await settled(regionFields, [0, 0, 400, 300])).toEqual([0, 0, 400, 300]);
    });

    it("refuses files that are not images and crops a 1 × 1 image whole", async () => {
      await open("/image-editors/crop-image");
      await files.dropBytes([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0], "truncated.png", "image/png");
      expect(await settled(errorLine, "❌ This file could not be read as an image.")).toBe(
        "❌ This file could not be read as an image.",
      );
      expect(await form.sectionLabels()).toEqual(["Upload Image"]);
      await files.dropBytes([], "empty.png", "image/png");
      expect(await settled(errorLine, "❌ This file could not be read as an image.")).toBe(
        "❌ This file could not be read as an image.",
      );
      await dropImage(1, 1, "() => [10, 20, 30, 255]");
      expect(await settled(originalLine, "Original: 1 × 1 px")).toBe("Original: 1 × 1 px");
      expect(await errorLine()).toBeNull();
      await form.press("1:1");
      expect(await regionFields()).toEqual([0, 0, 1, 1]);
      await form.press("Crop Image");
      await session().waitFor("return document.querySelector('.image-crop-result')?.complete;", { what: "the cropped result" });
      expect(await downloadImage("Download PNG", [[0, 0]])).toEqual({
        name: "cropped.png",
        format: "PNG",
        width: 1,
        height: 1,
        pixels: [[10, 20, 30, 255]],
      });
      // A new image clears the result and takes the whole image; the preset stays.
      await dropImage(50, 40);
      expect(await settled(originalLine, "Original: 50 × 40 px")).toBe("Original: 50 × 40 px");
      expect(await form.sectionLabels()).toEqual(["Upload Image", "Adjust Crop", "Crop Region (px)"]);
      expect(await regionFields()).toEqual([0, 0, 50, 40]);
      expect(await activePreset()).toBe("1:1");
    });
  });

  describe("Round Corners", () => {
    // Quadrants with a transparent 10 × 10 square in the middle.
    const HOLLOW = `(x, y, w, h) => Math.abs(x - 49.5) < 5 && Math.abs(y - 49.5) < 5 ? [0, 0, 0, 0] : (${QUADRANTS})(x, y, w, h)`;
    const presetTexts = () =>
      form.execute<string[]>(
        "return [...document.querySelectorAll('.image-corners-presets button')].map((button) => button.textContent);",
      );
    const activePresets = () =>
      form.execute<string[]>(
        "return [...document.querySelectorAll('.image-corners-preset-active')].map((button) => button.textContent);",
      );
    const apply = async () => {
      const before = await form.execute<string | null>("return document.querySelector('.image-crop-result')?.src ?? null;");
      await form.press("Apply Rounded Corners");
      await session().waitFor(
        `const result = document.querySelector('.image-crop-result'); return result?.complete && result.src !== ${JSON.stringify(before)};`,
        { what: "a new rounded result" },
      );
    };
    const CORNER_POINTS: [number, number][] = [
      [0, 0],
      [10, 10],
      [14, 14],
      [50, 50],
      [99, 99],
      [70, 20],
    ];

    it("rounds with quadratic corners, linked and per corner, on transparency or a colour", async () => {
      await open("/image-editors/round-corners-image");
      expect(await form.sectionLabels()).toEqual(["Upload Image"]);
      await dropImage(100, 100, HOLLOW);
      expect(await settled(originalLine, "Original: 100 × 100 px")).toBe("Original: 100 × 100 px");
      expect(await form.sectionLabels()).toEqual(["Upload Image", "Preview", "Corner Radius", "Background"]);
      expect(await presetTexts()).toEqual(["0px", "10px", "20px", "40px", "80px", "120px", "Circle"]);
      expect(await activePresets()).toEqual(["40px"]);
      expect(await form.fieldValue("Radius (px)")).toBe("40");
      expect(await form.textOf(".radio-option.selected")).toBe("Transparent (PNG)");

      await form.press("Circle");
      expect(await form.fieldValue("Radius (px)")).toBe("50");
      expect(await activePresets()).toEqual(["Circle"]);
      expect(await form.execute("return document.querySelector('.image-corners-preview').style.borderRadius;")).toBe("50px");
      await apply();
      // (14, 14) lies outside a circle of radius 50 but inside the quadratic corner.
      expect(await downloadImage("Download PNG", CORNER_POINTS)).toEqual({
        name: "rounded-corners.png",
        format: "PNG",
        width: 100,
        height: 100,
        pixels: [
          [0, 0, 0, 0],
          [0, 0, 0, 0],
          [255, 0, 0, 255],
          [0, 0, 0, 0],
          [0, 0, 0, 0],
          [0, 255, 0, 255],
        ],
      });
      const whiteCorners = await downloadImage("Download JPG", [
        [0, 0],
        [50, 50],
        [25, 25],
      ]);
      expect(whiteCorners).toMatchObject({ name: "rounded-corners.jpg", format: "JPEG", width: 100, height: 100 });
      expect(whiteCorners.pixels[0]!.slice(0, 3).every((channel) => channel > 240)).toBe(true);
      expect(whiteCorners.pixels[1]!.slice(0, 3).every((channel) => channel > 240)).toBe(true);
      expect(whiteCorners.pixels[2]![0]).toBeGreaterThan(200);

      // Unlinked: each corner on its own, the presets then set only the linked radius.
      await form.execute("document.querySelector('.check-option input').click();");
      await settled(activePresets, ["0px"]);
      expect(await activePresets()).toEqual(["0px"]);
      expect(
        await form.execute<string[]>(
          "return [...document.querySelectorAll('.image-corners-grid .form-label')].map((label) => label.textContent);",
        ),
      ).toEqual(["Top Left", "Top Right", "Bottom Left", "Bottom Right"]);
      await form.setField("Bottom Right (px)", "0");
      await form.setField("Top Left (px)", "999");
      expect(await form.fieldValue("Top Left (px)")).toBe("50");
      await form.press("10px");
      expect(await form.fieldValue("Top Right (px)")).toBe("50");
      await form.pick("Solid Color");
      expect(await form.fieldValue("#ffffff")).toBe("#000000");
      await form.setField("#ffffff", "#00ff00");
      await apply();
      const coloured = await downloadImage("Download PNG", CORNER_POINTS);
      expect(coloured.pixels).toEqual([
        [0, 255, 0, 255],
        [0, 255, 0, 255],
        [255, 0, 0, 255],
        [0, 255, 0, 255],
        [255, 255, 0, 255],
        [0, 255, 0, 255],
      ]);
      // Linking again gives every corner the linked radius.
      await form.execute("document.querySelector('.check-option input').click();");
      expect(await settled(() => form.fieldValue("Radius (px)"), "10")).toBe("10");
      expect(await activePresets()).toEqual(["10px"]);
    });
  });

  describe("Image Splitter", () => {
    const gridLine = () => form.textOf(".formula-display");
    // The archive library's chunk is fetched only when the archive is asked for. Checked in Chromium:
    // the shell lists no resource timing entry for the chunks it loads from its own scheme.
    const expectArchiveLibraryLoaded = async (loaded: boolean) => {
      if (tests.browser.engine !== "chromium") return;
      expect(
        await form.execute<boolean>(
          "return performance.getEntriesByType('resource').some((entry) => /jszip/i.test(entry.name));",
        ),
      ).toBe(loaded);
    };

    it("splits 800 × 600 into 3 × 3, saves one piece and all of them as a ZIP", async () => {
      await open("/image-editors/image-splitter");
      expect(await form.sectionLabels()).toEqual(["Upload Image"]);
      await dropImage(800, 600);
      expect(await settled(originalLine, "Original: 800 × 600 px")).toBe("Original: 800 × 600 px");
      expect(await form.sectionLabels()).toEqual(["Upload Image", "Grid Size"]);
      expect([await form.fieldValue("Columns"), await form.fieldValue("Rows")]).toEqual(["3", "3"]);
      expect(await gridLine()).toBe("9 pieces — Each: 266 × 200 px");
      await form.setField("Columns", "4");
      await form.setField("Rows", "");
      expect(await gridLine()).toBe("12 pieces — Each: 200 × 200 px");
      await form.setField("Columns", "1000");
      await form.setField("Rows", "1");
      expect(await gridLine()).toBe("20 pieces — Each: 40 × 600 px");
      await form.setField("Columns", "3");
      await form.setField("Rows", "3");

      await form.press("Split Image");
      expect(await settled(form.sectionLabels, ["Upload Image", "Grid Size", "Result (9 pieces)"])).toEqual([
        "Upload Image",
        "Grid Size",
        "Result (9 pieces)",
      ]);
      expect(
        await form.execute<string[]>(
          "return [...document.querySelectorAll('.image-split-badge')].map((badge) => badge.textContent);",
        ),
      ).toEqual(["1", "2", "3", "4", "5", "6", "7", "8", "9"]);
      expect(await form.textOf(".image-split-note")).toBe("Click on any piece to download it individually");
      // Piece 4 starts the second row at (0, 200): red down to row 299, blue below.
      const fourth = await downloadImage(
        "",
        [
          [0, 0],
          [265, 199],
        ],
        ".image-split-piece:nth-child(4)",
      );
      expect(fourth).toEqual({
        name: "piece_2_1.png",
        format: "PNG",
        width: 266,
        height: 200,
        pixels: [
          [255, 0, 0, 255],
          [0, 0, 255, 255],
        ],
      });

      await expectArchiveLibraryLoaded(false);
      const { name, bytes } = await download("Download All (ZIP)");
      expect(name).toBe("image-pieces.zip");
      await expectArchiveLibraryLoaded(true);
      const archive = await JSZip.loadAsync(bytes);
      expect(Object.keys(archive.files)).toEqual([
        "piece_1_1.png",
        "piece_1_2.png",
        "piece_1_3.png",
        "piece_2_1.png",
        "piece_2_2.png",
        "piece_2_3.png",
        "piece_3_1.png",
        "piece_3_2.png",
        "piece_3_3.png",
      ]);
      const last = await archive.file("piece_3_3.png")!.async("nodebuffer");
      expect([formatOf(last), last.readUInt32BE(16), last.readUInt32BE(20)]).toEqual(["PNG", 266, 200]);
      const lastPixels = await files.decode(last, {
        points: [
          [0, 0],
          [265, 199],
        ],
      });
      // (532, 400) to (797, 599): the yellow quadrant; the last two columns are in no piece.
      expect(lastPixels.pixels).toEqual([
        [255, 255, 0, 255],
        [255, 255, 0, 255],
      ]);

      // A new image clears the pieces; one too small for the grid is refused with a message.
      await dropImage(1, 1);
      expect(await settled(originalLine, "Original: 1 × 1 px")).toBe("Original: 1 × 1 px");
      expect(await form.sectionLabels()).toEqual(["Upload Image", "Grid Size"]);
      expect(await gridLine()).toBe("9 pieces — Each: 0 × 0 px");
      await form.press("Split Image");
      expect(await settled(errorLine, "❌ The image is too small for 3 × 3 pieces: each piece needs at least 1 × 1 px.")).toBe(
        "❌ The image is too small for 3 × 3 pieces: each piece needs at least 1 × 1 px.",
      );
      await form.setField("Columns", "1");
      await form.setField("Rows", "1");
      await form.press("Split Image");
      expect(await settled(form.sectionLabels, ["Upload Image", "Grid Size", "Result (1 pieces)"])).toEqual([
        "Upload Image",
        "Grid Size",
        "Result (1 pieces)",
      ]);
      expect(await errorLine()).toBeNull();
    });
  });

  describe("Merge Images", () => {
    const zoneTexts = () =>
      form.execute<string[]>(
        "return [...document.querySelectorAll('.file-drop-title, .file-drop-description')].map((text) => text.textContent);",
      );
    const mergeShown = () =>
      form.execute<boolean>(
        "return [...document.querySelectorAll('.tool-workspace button')].some((button) => button.textContent === 'Merge');",
      );
    const merge = async () => {
      const before = await form.execute<string | null>("return document.querySelector('.image-crop-result')?.src ?? null;");
      await form.press("Merge");
      await session().waitFor(
        `const result = document.querySelector('.image-crop-result'); return result?.complete && result.src !== ${JSON.stringify(before)};`,
        { what: "a new merged result" },
      );
    };

    it("merges side by side and stacked, leaving the uncovered area transparent", async () => {
      await open("/image-editors/merge-images");
      expect(await form.sectionLabels()).toEqual(["Images", "Direction"]);
      expect(await zoneTexts()).toEqual(["Image 1", "", "Image 2", ""]);
      expect(await form.textOf(".radio-option.selected")).toBe(" Horizontal");
      expect(await mergeShown()).toBe(false);
      await dropImage(100, 50, "() => [255, 0, 0, 255]", 0);
      expect(await settled(zoneTexts, ["100×50", "", "Image 2", ""])).toEqual(["100×50", "", "Image 2", ""]);
      expect(await mergeShown()).toBe(false);
      await dropImage(100, 80, "() => [0, 0, 255, 255]", 1);
      expect(await settled(zoneTexts, ["100×50", "", "100×80", ""])).toEqual(["100×50", "", "100×80", ""]);

      await merge();
      expect(await form.sectionLabels()).toEqual(["Images", "Direction", "Result"]);
      expect(
        await downloadImage("Download", [
          [0, 0],
          [99, 49],
          [50, 50],
          [99, 79],
          [100, 0],
          [199, 79],
        ]),
      ).toEqual({
        name: "merged.png",
        format: "PNG",
        width: 200,
        height: 80,
        pixels: [
          [255, 0, 0, 255],
          [255, 0, 0, 255],
          [0, 0, 0, 0],
          [0, 0, 0, 0],
          [0, 0, 255, 255],
          [0, 0, 255, 255],
        ],
      });
      await form.pick("Vertical");
      await merge();
      expect(
        await downloadImage("Download", [
          [0, 49],
          [0, 50],
          [99, 129],
        ]),
      ).toEqual({
        name: "merged.png",
        format: "PNG",
        width: 100,
        height: 130,
        pixels: [
          [255, 0, 0, 255],
          [0, 0, 255, 255],
          [0, 0, 255, 255],
        ],
      });

      // A file that is not an image unloads its slot and hides "Merge"; the result stays.
      await files.dropBytes([...Buffer.from("not an image")], "notes.txt", "text/plain", 1);
      expect(await settled(errorLine, "❌ This file could not be read as an image.")).toBe(
        "❌ This file could not be read as an image.",
      );
      expect(await zoneTexts()).toEqual(["100×50", "", "Image 2", ""]);
      expect(await mergeShown()).toBe(false);
      expect(await form.sectionLabels()).toEqual(["Images", "Direction", "Result"]);
    });
  });
});
