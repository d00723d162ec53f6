// Image Compressor, Format Converter, Image to Base64, Base64 to Image and SVG to PNG. Images are
// painted in the page and dropped on the drop zones; every result is read back from the downloaded
// file: its signature, its size from the decoder and its pixels decoded in the page.

import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { formatOf, pageFiles, type Pixel, type Point } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

interface SavedImage {
  name: string;
  /** "PNG", "JPEG", "WEBP" or the first bytes in hexadecimal. */
  format: string;
  size: number;
  width: number;
  height: number;
  /** The pixels asked for, in the order asked. */
  pixels: Pixel[];
}

const UNREADABLE = "❌ This file could not be read as an image.";

// Left half transparent, right half opaque red.
const HALF_CLEAR = "(x, y, w) => x < w / 2 ? [0, 0, 0, 0] : [255, 0, 0, 255]";
// A fixed pseudo-random pattern, which compresses poorly.
const NOISE =
  "(x, y) => { const v = Math.sin(x * 12.9898 + y * 78.233) * 43758.5453; const n = Math.floor((v - Math.floor(v)) * 256); return [n, (n * 7) & 255, (n * 13) & 255, 255]; }";

// A 120 × 80 SVG: blue left half, green right half, with a script and an onload handler that must never run.
const SCRIPTED_SVG = `<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" onload="window.__svgRan = 'onload'">
  <script>window.__svgRan = 'script';</script>
  <rect x="0" y="0" width="60" height="80" fill="#0000ff"/>
  <rect x="60" y="0" width="60" height="80" fill="#00ff00"/>
</svg>`;

const near = (actual: Pixel | undefined, expected: Pixel, tolerance = 12) =>
  actual !== undefined && actual.every((channel, index) => Math.abs(channel - expected[index]!) <= tolerance);

describe(`image converters (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const session = () => tests.browser.session;
  const files = pageFiles(tests);
  const open = files.openTool;

  /** Drops an image painted by `paint` (kept under its name); gives its size in bytes. */
  const dropImage = async (
    name: string,
    width: number,
    height: number,
    paint: string,
    type?: string,
    quality?: number,
  ): Promise<number> => {
    const size = await files.paint(name, width, height, paint, { type, quality });
    await files.drop([name]);
    return size;
  };

  const dropText = (text: string, name: string, type: string) => files.dropBytes(Buffer.from(text), name, type);

  /** Presses a download button and decodes the file it saves in the page. */
  const downloadImage = async (caption: string, points: Point[]): Promise<SavedImage> => {
    const saved = await files.saveBy(caption);
    const { width, height, pixels } = await files.decode(saved.bytes, { points });
    return { name: saved.name, format: formatOf(saved.bytes), size: saved.bytes.length, width, height, pixels };
  };

  /** Waits for the field group whose label reads `label` (controls appear once a pick has decoded). */
  const waitForField = (label: string) =>
    session().waitFor(
      `return [...document.querySelectorAll('.tool-workspace label.form-label')].some((candidate) => candidate.textContent === ${JSON.stringify(label)});`,
      { what: `the field ${label}` },
    );

  const placeholder = () => form.textOf(".image-convert-placeholder");
  const errorLines = () =>
    form.execute<string[]>(
      "return [...document.querySelectorAll('.tool-workspace .tool-error')].map((line) => line.textContent);",
    );
  const waitForResultImage = (selector = ".image-convert-image") =>
    session().waitFor(
      `const image = document.querySelector('.tool-workspace ${selector}'); return image?.complete && image.naturalWidth > 0;`,
      {
        what: "the result image",
      },
    );

  it("Image Compressor: compresses within 1920 pixels keeping the type, and says why a file fails", async () => {
    await open("/image-converters/image-compressor");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Result"]);
    expect(await placeholder()).toBe("Upload and compress an image to see results.");
    expect(await form.textOf(".file-drop-title")).toBe("Choose Files");

    const originalSize = await dropImage("holiday.photo.jpg", 2400, 1000, NOISE, "image/jpeg", 1);
    expect(await form.fieldValue("Compression Quality (80%)")).toBe("0.8");
    await form.setField("Compression Quality (80%)", "0.3");
    expect(await form.fieldValue("Compression Quality (30%)")).toBe("0.3");
    await form.press("Compress Image");
    await waitForResultImage();
    expect(await placeholder()).toBeNull();
    const cells = await form.resultCells();
    expect(cells.map((cell) => cell.label)).toEqual(["Original Size", "Compressed Size", "Saved"]);
    expect(cells[0]!.value).toBe(`${Number((originalSize / 1024 ** 2).toFixed(2))} MB`);

    const jpeg = await downloadImage("Download Compressed Image", [[10, 10]]);
    expect(jpeg).toMatchObject({ name: "compressed_holiday.photo.jpg", format: "JPEG", width: 1920, height: 800 });
    expect(jpeg.size).toBeLessThan(originalSize);
    const unit = jpeg.size >= 1024 ** 2 ? ["MB", 1024 ** 2] : ["KB", 1024];
    expect(cells[1]!.value).toBe(`${Number((jpeg.size / (unit[1] as number)).toFixed(2))} ${unit[0]}`);
    expect(cells[2]!.value).toBe(`${Math.round((1 - jpeg.size / originalSize) * 100)}%`);

    // A small PNG stays a PNG of the same size, whatever the quality; a grown file shows a negative saving.
    await dropImage("icon.png", 40, 30, HALF_CLEAR);
    expect(await settled(placeholder, "Upload and compress an image to see results.")).toBe(
      "Upload and compress an image to see results.",
    );
    await form.press("Compress Image");
    await waitForResultImage();
    const png = await downloadImage("Download Compressed Image", [
      [0, 0],
      [39, 29],
    ]);
    expect(png).toEqual({
      name: "compressed_icon.png",
      format: "PNG",
      size: png.size,
      width: 40,
      height: 30,
      pixels: [
        [0, 0, 0, 0],
        [255, 0, 0, 255],
      ],
    });
    const saved = (await form.resultCells())[2]!.value;
    expect(saved).toMatch(/^-?\d+%$/);

    // Files that are not images end in a message, with the button ready again and no result.
    for (const [bytes, name] of [
      ["", "empty.png"],
      ["not an image at all", "notes.jpg"],
    ] as const) {
      await dropText(bytes, name, name.endsWith(".png") ? "image/png" : "image/jpeg");
      expect(await settled(placeholder, "Upload and compress an image to see results.")).toBe(
        "Upload and compress an image to see results.",
      );
      await form.press("Compress Image");
      await session().waitFor("return document.querySelector('.tool-workspace .tool-error') !== null;", {
        what: `the failure of ${name}`,
      });
      expect((await errorLines())[0]).toMatch(/^❌ /);
      expect(await form.textOf(".btn-primary")).toBe("Compress Image");
      expect(await placeholder()).toBe("Upload and compress an image to see results.");
    }
  });

  it("Format Converter: JPEG over white, WebP and PNG with transparency kept", async () => {
    await open("/image-converters/image-format-converter");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Result"]);
    expect(await placeholder()).toBe("Upload and convert an image to see results.");

    await dropText("<html>not a picture</html>", "page.png", "image/png");
    expect(await settled(errorLines, [UNREADABLE])).toEqual([UNREADABLE]);
    expect(await form.execute("return document.querySelector('.tool-workspace select');")).toBeNull();

    await dropImage("holiday.photo.png", 16, 16, HALF_CLEAR);
    expect(await settled(errorLines, [])).toEqual([]);
    await waitForField("Convert To");
    expect(await form.optionTexts("Convert To")).toEqual([
      "WebP (Best for Web)",
      "JPEG / JPG",
      "PNG (Preserves Transparency)",
    ]);
    expect(await form.fieldValue("Convert To")).toBe("image/webp");
    const points: Point[] = [
      [1, 8],
      [14, 8],
    ];

    await form.choose("Convert To", "JPEG / JPG");
    await form.press("Convert Format");
    await waitForResultImage();
    const jpeg = await downloadImage("Download .JPEG", points);
    expect(jpeg).toMatchObject({ name: "holiday_converted.jpeg", format: "JPEG", width: 16, height: 16 });
    expect(near(jpeg.pixels[0], [255, 255, 255, 255]), `white, not ${jpeg.pixels[0]}`).toBe(true);
    expect(near(jpeg.pixels[1], [255, 0, 0, 255], 24), `red, not ${jpeg.pixels[1]}`).toBe(true);

    // The download keeps the converted type when the choice changes afterwards.
    await form.choose("Convert To", "WebP (Best for Web)");
    expect(await form.textOf(".image-convert-result .btn-primary")).toBe("Download .JPEG");
    await form.press("Convert Format");
    await session().waitFor(
      "return document.querySelector('.image-convert-result .btn-primary')?.textContent === 'Download .WEBP';",
      {
        what: "the WebP result",
      },
    );
    await waitForResultImage();
    const webp = await downloadImage("Download .WEBP", points);
    expect(webp).toMatchObject({ name: "holiday_converted.webp", format: "WEBP", width: 16, height: 16 });
    expect(webp.pixels[0]![3]).toBe(0);
    expect(near(webp.pixels[1], [255, 0, 0, 255], 24), `red, not ${webp.pixels[1]}`).toBe(true);

    await form.choose("Convert To", "PNG (Preserves Transparency)");
    await form.press("Convert Format");
    await session().waitFor(
      "return document.querySelector('.image-convert-result .btn-primary')?.textContent === 'Download .PNG';",
      {
        what: "the PNG result",
      },
    );
    expect(await downloadImage("Download .PNG", points)).toMatchObject({
      name: "holiday_converted.png",
      format: "PNG",
      width: 16,
      height: 16,
      pixels: [
        [0, 0, 0, 0],
        [255, 0, 0, 255],
      ],
    });

    // A new pick clears the result.
    await dropImage("other.png", 4, 4, HALF_CLEAR);
    expect(await settled(placeholder, "Upload and convert an image to see results.")).toBe(
      "Upload and convert an image to see results.",
    );
  });

  it("Image to Base64 and Base64 to Image: the file's data URL, bare Base64, junk and an SVG with a script", async () => {
    await open("/image-converters/image-to-base64");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Base64 Output"]);
    expect(await placeholder()).toBe("Upload an image to generate Base64.");
    await dropImage("dot.png", 3, 2, HALF_CLEAR);
    await session().waitFor("return document.querySelector('.image-convert-preview')?.complete === true;", {
      what: "the preview",
    });
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Preview", "Base64 Output"]);
    const fileDataUrl = await files.dataUrl("dot.png");
    expect(fileDataUrl).toMatch(/^data:image\/png;base64,iVBORw0KGgo/);
    expect(await form.fieldValue("Base64 Output")).toBe(fileDataUrl);
    expect(await form.copyWith("Copy Base64")).toBe(fileDataUrl);

    // A picture of megabytes: the text area shows the start of the data URL, the copy takes all of it.
    const bigSize = await dropImage("noise.png", 1000, 800, NOISE);
    await session().waitFor("return document.querySelector('.result-preview-note') !== null;", {
      what: "the long-result note",
    });
    const bigLength = (await files.dataUrl("noise.png")).length;
    expect(bigSize).toBeGreaterThan(1_000_000);
    expect(await form.textOf(".result-preview-note")).toBe(
      `Showing the first 100,000 of ${bigLength.toLocaleString("en-US")} characters. Copying takes the whole text.`,
    );
    expect((await form.fieldValue("Base64 Output")).length).toBe(100_000);
    expect((await form.copyWith("Copy Base64")).length).toBe(bigLength);

    // A file that is no image still gives its data URL, with a message instead of the preview.
    await dropText("hello", "hello.png", "image/png");
    expect(await settled(errorLines, [UNREADABLE])).toEqual([UNREADABLE]);
    expect(await form.fieldValue("Base64 Output")).toBe("data:image/png;base64,aGVsbG8=");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Base64 Output"]);

    await open("/image-converters/base64-to-image");
    expect(await form.sectionLabels()).toEqual(["Base64 Input", "Image Preview"]);
    expect(await placeholder()).toBe("Paste a Base64 string to see the image.");
    const bare = fileDataUrl.slice("data:image/png;base64,".length);
    await form.setField("data:image/png;base64,iVBORw0KGgo...", `  ${bare}\n`);
    await waitForResultImage();
    expect(await errorLines()).toEqual([]);
    const decoded = await downloadImage("Download Image", [
      [0, 0],
      [2, 1],
    ]);
    expect(decoded.name).toMatch(/^decoded_image_\d{13}\.png$/);
    expect(decoded).toMatchObject({
      format: "PNG",
      width: 3,
      height: 2,
      pixels: [
        [0, 0, 0, 0],
        [255, 0, 0, 255],
      ],
    });

    // Junk that is not even Base64, and Base64 of a text: both refused, the download button kept.
    for (const junk of ["this is not an image!", Buffer.from("not an image").toString("base64")]) {
      await form.setField("Base64 Input", junk);
      expect(await settled(errorLines, ["Invalid image data."])).toEqual(["Invalid image data."]);
      expect(await form.textOf(".image-convert-result .btn-primary")).toBe("Download Image");
    }

    const svgDataUrl = `data:image/svg+xml;base64,${Buffer.from(SCRIPTED_SVG).toString("base64")}`;
    await form.setField("Base64 Input", svgDataUrl);
    await waitForResultImage();
    expect(await settled(errorLines, [])).toEqual([]);
    expect(await form.execute("return window.__svgRan ?? null;")).toBeNull();

    await form.setField("Base64 Input", " ");
    expect(await placeholder()).toBe("Paste a Base64 string to see the image.");
  });

  it("SVG to PNG: rasterises at the scale, never runs the SVG's script, and reports a broken file", async () => {
    await open("/image-converters/svg-to-png");
    expect(await form.sectionLabels()).toEqual(["Upload SVG", "Result"]);
    expect(await placeholder()).toBe("Upload an SVG file to convert it.");
    expect(await form.execute("return document.querySelector('.file-drop-zone input').accept;")).toBe(
      ".svg,image/svg+xml",
    );

    await dropText(SCRIPTED_SVG, "drawing.svg", "image/svg+xml");
    await waitForField("Scale Factor (Resolution Multiplier): 2x");
    expect(await form.fieldValue("Scale Factor (Resolution Multiplier): 2x")).toBe("2");
    await form.press("Convert to PNG");
    await waitForResultImage();
    const double = await downloadImage("Download High-Res PNG", [
      [10, 10],
      [230, 150],
    ]);
    expect(double).toEqual({
      name: "drawing_converted.png",
      format: "PNG",
      size: double.size,
      width: 240,
      height: 160,
      pixels: [
        [0, 0, 255, 255],
        [0, 255, 0, 255],
      ],
    });
    expect(await form.execute("return window.__svgRan ?? null;")).toBeNull();

    await form.setField("Scale Factor (Resolution Multiplier): 2x", "10");
    expect(await form.fieldValue("Scale Factor (Resolution Multiplier): 10x")).toBe("10");
    await form.press("Convert to PNG");
    await session().waitFor(
      "const image = document.querySelector('.image-convert-image'); return image?.complete && image.naturalWidth === 1200;",
      { what: "the tenfold result" },
    );
    expect(
      await downloadImage("Download High-Res PNG", [
        [599, 799],
        [600, 0],
      ]),
    ).toMatchObject({
      width: 1200,
      height: 800,
      pixels: [
        [0, 0, 255, 255],
        [0, 255, 0, 255],
      ],
    });

    // A broken file says so and clears the result; an SVG that declares no size still converts.
    await dropText("<svg xmlns='http://www.w3.org/2000/svg'><rect", "broken.svg", "image/svg+xml");
    expect(await settled(errorLines, [UNREADABLE])).toEqual([UNREADABLE]);
    expect(await placeholder()).toBe("Upload an SVG file to convert it.");
    await dropText(
      "<svg xmlns='http://www.w3.org/2000/svg'><rect width='10' height='10'/></svg>",
      "plain.svg",
      "image/svg+xml",
    );
    await session().waitFor(
      "return [...document.querySelectorAll('.tool-workspace button')].some((button) => button.textContent === 'Convert to PNG');",
      {
        what: "the convert button",
      },
    );
    expect(await errorLines()).toEqual([]);
    await form.press("Convert to PNG");
    await session().waitFor("return document.querySelector('.image-convert-image')?.complete === true;", {
      what: "the result of an SVG with no size",
    });
    // Both engines give such an SVG the default object size, 300 × 150; the scale stayed at 10.
    expect(await downloadImage("Download High-Res PNG", [[5, 5]])).toMatchObject({
      name: "plain_converted.png",
      format: "PNG",
      width: 3000,
      height: 1500,
      pixels: [[0, 0, 0, 255]],
    });
  });
});
