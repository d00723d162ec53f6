// The image processing panel and its nine tools: the filters and effects, Flip and Rotate. Images are
// made in the page, dropped on the drop zone, and every result is read back from the downloaded PNG.

import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { setFieldValue } from "./harness/interaction";
import { formatOf, pageFiles, pngSize, type Pixel, type Point } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

interface Download {
  name: string;
  format: string;
  width: number;
  height: number;
  /** The pixels asked for, in the order asked. */
  pixels: Pixel[];
  bytes: Buffer;
}

interface PaintedImage {
  width: number;
  height: number;
  /** A function text of x and y giving [r, g, b, a]. */
  paint: string;
  name?: string;
}

describe(`image filters and the processing panel (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const files = pageFiles(tests);
  const open = files.openTool;

  /** Paints and drops the images at once, with any files already kept (by key) after them. */
  const dropImages = async (images: PaintedImage[], extraKeys: string[] = []) => {
    const keys = images.map((image, index) => `${index}:${image.name ?? "picture.png"}`);
    for (const [index, { width, height, paint, name }] of images.entries()) {
      await files.paint(keys[index]!, width, height, paint, { name: name ?? "picture.png" });
    }
    await files.drop([...keys, ...extraKeys]);
  };

  const waitForPreview = () =>
    tests.browser.session.waitFor("const preview = document.querySelector('.image-panel-preview'); return preview?.complete && preview.naturalWidth > 0;", {
      what: "the preview drawn",
    });

  const resultSource = () => form.execute<string | null>("return document.querySelector('.image-panel-result')?.src ?? null;");

  /** Presses "Apply" until a new result shows (the first press may come before the image is decoded). */
  const apply = async () => {
    const before = await resultSource();
    for (let attempt = 1; ; attempt += 1) {
      await form.press("Apply");
      try {
        await tests.browser.session.waitFor(
          `const result = document.querySelector('.image-panel-result'); return result?.complete && result.src !== ${JSON.stringify(before)};`,
          { timeout: 4_000, what: "a new result" },
        );
        return;
      } catch (error) {
        if (attempt === 3) throw error;
      }
    }
  };

  /** Presses "Download PNG" and reads the saved file: its name, format, size and the pixels at `points`. */
  const download = async (points: Point[]): Promise<Download> => {
    const { name, bytes } = await files.saveBy("Download PNG");
    const { pixels } = await files.decode(bytes, { points });
    return { name, format: formatOf(bytes), ...pngSize(bytes), pixels, bytes };
  };

  const setSlider = async (name: string, value: number) => {
    await setFieldValue(tests.browser, `.tool-workspace input[type=range][aria-label="${name}"]`, value);
  };
  const sliderValues = () => form.execute<string[]>("return [...document.querySelectorAll('.image-filter-slider-value')].map((value) => value.textContent);");

  // 2 × 2: red, transparent, mid-grey, half-transparent white.
  const QUARTET = {
    width: 2,
    height: 2,
    paint: "(x, y) => [[255, 0, 0, 255], [0, 0, 0, 0], [128, 128, 128, 255], [255, 255, 255, 128]][y * 2 + x]",
  };
  const QUARTET_POINTS: Point[] = [[0, 0], [1, 0], [0, 1], [1, 1]];
  const STAMPED_NAME = /^pocketbench_image_\d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2}\.png$/;

  it("inverts (and back), greys, duotones and colorizes the picked image, keeping its alpha", async () => {
    await open("/image-adjustments/invert-image-colors");
    expect(await form.sectionLabels()).toEqual(["Upload Image"]);
    expect(await form.textOf(".file-drop-title")).toBe("Choose Image");
    expect(await form.execute("return document.querySelector('.tool-workspace input[type=file]').accept;")).toBe("image/*");
    await dropImages([QUARTET]);
    await waitForPreview();
    expect(await form.textOf(".file-drop-title")).toBe("Change Image");
    await apply();
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Result"]);
    const inverted = await download(QUARTET_POINTS);
    expect(inverted).toMatchObject({ format: "PNG", width: 2, height: 2 });
    expect(inverted.name).toMatch(STAMPED_NAME);
    expect(inverted.pixels).toEqual([[0, 255, 255, 255], [0, 0, 0, 0], [127, 127, 127, 255], [0, 0, 0, 128]]);
    // The saved result picked again comes back as the source.
    await files.dropBytes(inverted.bytes, "inverted.png", "image/png");
    await tests.browser.session.waitFor("return document.querySelector('.image-panel-result') === null;", { what: "the result cleared by a new pick" });
    await waitForPreview();
    await apply();
    expect((await download(QUARTET_POINTS)).pixels).toEqual([[255, 0, 0, 255], [0, 0, 0, 0], [128, 128, 128, 255], [255, 255, 255, 128]]);

    await open("/image-effects/grayscale-image");
    await dropImages([QUARTET]);
    await waitForPreview();
    await apply();
    expect((await download(QUARTET_POINTS)).pixels).toEqual([[76, 76, 76, 255], [0, 0, 0, 0], [128, 128, 128, 255], [255, 255, 255, 128]]);

    await open("/image-effects/duotone-effect-spotify");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Colors"]);
    expect([await form.fieldValue("Shadow Color"), await form.fieldValue("Highlight Color")]).toEqual(["#000033", "#ff6b6b"]);
    await dropImages([QUARTET]);
    await waitForPreview();
    await apply();
    // The half-transparent pixel's colour goes through the canvas's premultiplied storage: only its alpha is exact.
    const duotone = (await download(QUARTET_POINTS)).pixels;
    expect([duotone[0], duotone[1], duotone[2], duotone[3]![3]]).toEqual([[76, 32, 68, 255], [0, 0, 0, 0], [128, 54, 79, 255], 128]);
    // A three-digit text leaves blue unreadable: 0 wherever it is used.
    await form.setField("Highlight Color", "#abc");
    await form.setField("Shadow Color", "#000000");
    await apply();
    expect((await download([[0, 1]])).pixels).toEqual([[86, 6, 0, 255]]);

    await open("/image-effects/colorize-image");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Options"]);
    expect(await form.fieldValue("Tint Color")).toBe("#6c63ff");
    expect(await sliderValues()).toEqual(["50%"]);
    await dropImages([QUARTET]);
    await waitForPreview();
    await setSlider("Strength", 100);
    expect(await sliderValues()).toEqual(["100%"]);
    await apply();
    const tinted = await download(QUARTET_POINTS);
    expect([tinted.pixels[0], tinted.pixels[2], tinted.pixels[1]![3]]).toEqual([[108, 99, 255, 255], [108, 99, 255, 255], 0]);
    // Each Apply starts from the source: strength 0 gives it back unchanged.
    await setSlider("Strength", 0);
    await apply();
    expect((await download([[0, 0], [0, 1]])).pixels).toEqual([[255, 0, 0, 255], [128, 128, 128, 255]]);
  });

  it("sharpens, blurs to transparent edges and pixelates into blocks", async () => {
    await open("/image-adjustments/sharpen-image");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Amount"]);
    expect(await sliderValues()).toEqual(["50%"]);
    await dropImages([{ width: 5, height: 5, paint: "(x, y) => x === 2 && y === 2 ? [150, 150, 150, 255] : [100, 100, 100, 255]" }]);
    await waitForPreview();
    await apply();
    // n = 1: the centre 150·5 − 400, its neighbour 100·5 − 450; the border keeps its values.
    expect((await download([[2, 2], [1, 2], [0, 0], [2, 0]])).pixels).toEqual([
      [255, 255, 255, 255],
      [50, 50, 50, 255],
      [100, 100, 100, 255],
      [100, 100, 100, 255],
    ]);

    await open("/image-adjustments/blur-image");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Radius"]);
    expect(await sliderValues()).toEqual(["5px"]);
    await dropImages([{ width: 40, height: 40, paint: "() => [200, 40, 40, 255]" }]);
    await waitForPreview();
    await apply();
    const blurred = await download([[0, 0], [20, 20]]);
    expect(blurred).toMatchObject({ format: "PNG", width: 40, height: 40 });
    expect(blurred.pixels[0]![3]).toBeLessThan(128);
    expect(blurred.pixels[1]![3]).toBeGreaterThan(250);
    await setSlider("Radius", 1);
    await apply();
    const lightly = await download([[0, 0]]);
    expect(lightly.pixels[0]![3]).toBeGreaterThan(blurred.pixels[0]![3]);

    await open("/image-effects/pixelate-effect-image");
    expect(await sliderValues()).toEqual(["10px"]);
    await dropImages([{ width: 100, height: 100, paint: "(x, y) => [x * 2, y * 2, 100, 255]" }]);
    await waitForPreview();
    await setSlider("Block Size", 30);
    await apply();
    // 3 × 3 blocks of about 33 pixels, each flat.
    const blocks = await download([[0, 0], [32, 32], [35, 0], [65, 0], [68, 99], [99, 99]]);
    const [first, sameBlock, secondColumn, secondColumnEnd, lastColumn, lastCorner] = blocks.pixels;
    expect(sameBlock).toEqual(first);
    expect(secondColumnEnd).toEqual(secondColumn);
    expect(lastCorner).toEqual(lastColumn);
    expect(secondColumn).not.toEqual(first);
    expect(lastColumn![0]).toBeGreaterThan(secondColumn![0]);
  });

  it("encodes real PNG, JPEG and WebP, and rejects clearly where the canvas gives nothing", async () => {
    await open("/image-effects/grayscale-image");
    // The pipeline's encoder, found among the page's loaded modules by what it does.
    const outcome = await tests.browser.session.executeAsync<{ encodings: Record<string, string>; failures: string[] }>(
      `const done = arguments[arguments.length - 1];
       (async () => {
         // Resource timing does not list the shell's own scheme; the module preloads do.
         const loaded = [
           ...performance.getEntriesByType('resource').map((entry) => entry.name),
           ...[...document.querySelectorAll('link[rel=modulepreload], script[src]')].map((element) => element.href || element.src),
         ];
         const urls = [...new Set(loaded)].filter((name) => /\\/assets\\/[^/]+\\.js$/.test(name));
         let encodeCanvas;
         for (const url of urls) {
           for (const value of Object.values(await import(url))) {
             if (typeof value === 'function' && value.length === 3 && String(value).includes('it has no pixels')) encodeCanvas = value;
           }
         }
         const canvas = document.createElement('canvas');
         canvas.width = 20;
         canvas.height = 10;
         const context = canvas.getContext('2d');
         context.fillStyle = '#3366cc';
         context.fillRect(0, 0, 12, 10);
         const encodings = {};
         for (const type of ['image/png', 'image/jpeg', 'image/webp']) {
           const blob = await encodeCanvas(canvas, type, 0.9);
           const bytes = new Uint8Array(await blob.arrayBuffer());
           const bitmap = await createImageBitmap(blob);
           encodings[type] = [blob.type, [...bytes.subarray(0, 4)].map((byte) => byte.toString(16)).join(' '), String.fromCharCode(...bytes.subarray(type === 'image/png' ? 12 : 8, type === 'image/png' ? 16 : 12)), bitmap.width + 'x' + bitmap.height].join(' | ');
         }
         const failures = [];
         for (const [width, height] of [[0, 10], [70000, 70000]]) {
           const huge = document.createElement('canvas');
           huge.width = width;
           huge.height = height;
           huge.getContext('2d')?.fillRect(0, 0, 10, 10);
           failures.push(await encodeCanvas(huge, 'image/png').then((blob) => 'encoded ' + blob.size, (error) => error.name + ': ' + error.message));
         }
         return { encodings, failures };
       })().then(done, (error) => done({ encodings: {}, failures: [String(error)] }));`,
    );
    expect(outcome.encodings).toEqual({
      "image/png": "image/png | 89 50 4e 47 | IHDR | 20x10",
      "image/jpeg": expect.stringMatching(/^image\/jpeg \| ff d8 ff [0-9a-f]+ \| .* \| 20x10$/),
      "image/webp": expect.stringMatching(/^image\/webp \| 52 49 46 46 \| WEBP \| 20x10$/),
    });
    expect(outcome.failures).toEqual([
      "ImageEncodingError: The image could not be encoded: it has no pixels.",
      "ImageEncodingError: The image could not be encoded: it is larger than this browser's canvas allows. Try a smaller image.",
    ]);
  });

  it("flips and rotates, always from the source; takes the first of several files and ignores what it cannot decode", async () => {
    await open("/image-editors/flip-image");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Direction"]);
    // Three files dropped at once: only the first is used.
    await files.bytes("notes.txt", Buffer.from("not an image"), "text/plain");
    await dropImages([
      { width: 2, height: 2, paint: "(x, y) => [[255, 0, 0, 255], [0, 255, 0, 255], [0, 0, 255, 255], [0, 0, 0, 0]][y * 2 + x]", name: "first.png" },
      { width: 3, height: 3, paint: "() => [9, 9, 9, 255]", name: "second.png" },
    ], ["notes.txt"]);
    await waitForPreview();
    await apply();
    expect((await download(QUARTET_POINTS)).pixels).toEqual([[0, 255, 0, 255], [255, 0, 0, 255], [0, 0, 0, 0], [0, 0, 255, 255]]);
    await form.pick("Vertical");
    // A new option leaves the result as it is until the next Apply.
    expect((await download([[0, 0]])).pixels).toEqual([[0, 255, 0, 255]]);
    await apply();
    expect((await download(QUARTET_POINTS)).pixels).toEqual([[0, 0, 255, 255], [0, 0, 0, 0], [255, 0, 0, 255], [0, 255, 0, 255]]);
    await form.pick("Both");
    await apply();
    expect((await download(QUARTET_POINTS)).pixels).toEqual([[0, 0, 0, 0], [0, 0, 255, 255], [0, 255, 0, 255], [255, 0, 0, 255]]);

    await open("/image-editors/rotate-image");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Angle"]);
    expect(await sliderValues()).toEqual(["90°"]);
    await dropImages([{ width: 3, height: 2, paint: "(x, y) => [x * 100, y * 200, 50, 255]" }]);
    await waitForPreview();
    await apply();
    // Clockwise: the result's top row is the source's left column read upwards.
    const turned = await download([[0, 0], [1, 0], [0, 2]]);
    expect(turned).toMatchObject({ width: 2, height: 3 });
    expect(turned.pixels).toEqual([[0, 200, 50, 255], [0, 0, 50, 255], [200, 200, 50, 255]]);
    await form.press("180°");
    expect(await sliderValues()).toEqual(["180°"]);
    await apply();
    const halfTurn = await download([[0, 0], [2, 1]]);
    expect(halfTurn).toMatchObject({ width: 3, height: 2 });
    expect(halfTurn.pixels).toEqual([[200, 200, 50, 255], [0, 0, 50, 255]]);

    await dropImages([{ width: 100, height: 100, paint: "() => [10, 120, 230, 255]" }]);
    await tests.browser.session.waitFor("return document.querySelector('.image-panel-result') === null;", { what: "the result cleared" });
    await waitForPreview();
    await setSlider("Angle", 45);
    expect(await sliderValues()).toEqual(["45°"]);
    await apply();
    const diamond = await download([[0, 0], [140, 140], [70, 70]]);
    expect(diamond).toMatchObject({ width: 141, height: 141 });
    expect(diamond.pixels.map((pixel) => pixel[3])).toEqual([0, 0, 255]);

    // A file that is no image: a broken preview, and "Apply" does nothing.
    await files.dropBytes(Buffer.from("%PDF-1.4 not an image"), "document.pdf", "application/pdf");
    await tests.browser.session.waitFor("const preview = document.querySelector('.image-panel-preview'); return preview?.complete && preview.naturalWidth === 0 && document.querySelector('.image-panel-result') === null;", {
      what: "a broken preview",
    });
    await form.press("Apply");
    await form.press("Apply");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Angle"]);
    expect(await form.execute("return document.querySelector('.tool-workspace .tool-error');")).toBeNull();
    // The shell reports the broken preview's failed load as a page error; nothing else may be reported.
    const errors = await tests.browser.takePageErrors();
    expect(errors.filter((line) => !line.includes("error loading data:application/pdf;base64,"))).toEqual([]);
  });
});
