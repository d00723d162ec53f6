// The pages that run engines from the store: HEIC to JPG and PNG (libheif in a worker) and Image to Text
// (tesseract). Files are built in the test or read from small fixtures and dropped on the drop zone;
// every saved picture is decoded again.

import { readFileSync } from "node:fs";
import path from "node:path";
import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { setFieldValue } from "./harness/interaction";
import { formatOf, jpegSize, pageFiles, pngSize } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

const fixture = (name: string) => readFileSync(path.join(__dirname, "fixtures", name));

// In the page: notes every worker made and every worker ended, by its address.
const noteWorkers = `
  window.__workers = { made: [], ended: [] };
  const PlainWorker = window.Worker;
  window.Worker = class extends PlainWorker {
    constructor(url, options) {
      super(url, options);
      this.__url = String(url);
      window.__workers.made.push(this.__url);
    }
    terminate() {
      window.__workers.ended.push(this.__url);
      super.terminate();
    }
  };`;

describe(`engines from the store: HEIC converters and OCR (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const files = pageFiles(tests);

  const open = async (route: string) => {
    await files.openTool(route);
    await form.execute(noteWorkers);
  };

  const workers = () => form.execute<{ made: string[]; ended: string[] }>("return window.__workers;");

  /** Presses the convert button and waits until the run has ended (the button reads its caption again). */
  const convert = async (caption: string) => {
    await form.press(caption);
    await tests.browser.session.waitFor(
      `return [...document.querySelectorAll('.tool-workspace button')].some((button) => button.textContent === ${JSON.stringify(caption)} && !button.disabled);`,
      { timeout: 30_000, what: "the conversion ended" },
    );
  };

  const resultLines = () => form.execute<string[]>("return [...document.querySelectorAll('.image-heic-result-name')].map((line) => line.textContent);");
  const kilobytesOf = (line: string) => Number(/\(([\d.]+) KB\)$/.exec(line)![1]);

  it("converts a HEIC holding two pictures to JPG and to PNG, each saved and decodable", async () => {
    await open("/image-converters/heic-to-jpg");
    expect(await form.sectionLabels()).toEqual(["Upload HEIC Image", "Quality"]);
    expect(await form.textOf(".file-drop-title")).toBe("Choose HEIC File");
    expect(await form.textOf(".file-drop-description")).toBe("Select a .heic or .heif image file");
    expect(await form.execute("return document.querySelector('.tool-workspace input[type=file]').accept;")).toBe(".heic,.heif,image/heic,image/heif");
    expect(await form.textOf(".form-label")).toBe("JPG Quality: 92%");
    await files.dropBytes(fixture("two-pictures.heic"), "Burst.HEIC", "image/heic");
    expect(await form.textOf(".image-heic-selected")).toBe("Selected: Burst.HEIC (0.9 KB)");
    expect(await form.textOf(".file-drop-title")).toBe("Change File");
    await convert("Convert to JPG");
    expect(await form.sectionLabels()).toEqual(["Upload HEIC Image", "Quality", "Results"]);
    const linesAt92 = await resultLines();
    expect(linesAt92.map((line) => line.replace(/ \(.*\)$/, ""))).toEqual(["Burst_1.jpg", "Burst_2.jpg"]);
    for (const line of linesAt92) expect(line).toMatch(/^Burst_\d\.jpg \(\d+\.\d KB\)$/);
    const count = await files.downloadCount();
    await form.press("Download All");
    const jpegs = [await files.download(count), await files.download(count + 1)];
    expect(jpegs.map(({ name, bytes }) => ({ name, format: formatOf(bytes), ...jpegSize(bytes) }))).toEqual([
      { name: "Burst_1.jpg", format: "JPEG", width: 64, height: 48 },
      { name: "Burst_2.jpg", format: "JPEG", width: 48, height: 64 },
    ]);
    // A red-to-yellow and a blue-to-green gradient: the centres tell the pictures apart.
    const [first, second] = [await files.decode(jpegs[0]!.bytes, { points: [[32, 24]] }), await files.decode(jpegs[1]!.bytes, { points: [[24, 32]] })];
    expect(first.pixels[0]![0]).toBeGreaterThan(200);
    expect(second.pixels[0]![0]).toBeLessThan(60);
    // One decoding worker for the conversion, ended after it.
    const heicWorkers = await workers();
    expect(heicWorkers.made.filter((url) => url.includes("heicDecode"))).toHaveLength(1);
    expect(heicWorkers.ended.filter((url) => url.includes("heicDecode"))).toHaveLength(1);

    // The lowest quality gives smaller files.
    await setFieldValue(tests.browser, ".tool-workspace input[type=range]", 1);
    expect(await form.textOf(".form-label")).toBe("JPG Quality: 1%");
    await convert("Convert to JPG");
    const linesAt1 = await resultLines();
    expect(kilobytesOf(linesAt1[0]!)).toBeLessThan(kilobytesOf(linesAt92[0]!));
    expect(kilobytesOf(linesAt1[1]!)).toBeLessThan(kilobytesOf(linesAt92[1]!));

    await open("/image-converters/heic-to-png");
    expect(await form.textOf(".image-heic-note")).toBe(
      "PNG is a lossless format — no quality setting needed. Your image will be converted at full quality.",
    );
    await files.dropBytes(fixture("two-pictures.heic"), "IMG_7.heif", "");
    await convert("Convert to PNG");
    await form.press("Download All");
    const pngs = [await files.download(0), await files.download(1)];
    expect(pngs.map(({ name, bytes }) => ({ name, ...pngSize(bytes) }))).toEqual([
      { name: "IMG_7_1.png", width: 64, height: 48 },
      { name: "IMG_7_2.png", width: 48, height: 64 },
    ]);
    // A new pick clears the results.
    await files.dropBytes(fixture("two-pictures.heic"), "again.heic", "");
    expect(await form.textOf(".image-heic-result")).toBeNull();
    expect(await form.sectionLabels()).toEqual(["Upload HEIC Image"]);
  });

  it("ends every bad HEIC in a clear message and converts again afterwards", async () => {
    await open("/image-converters/heic-to-jpg");
    await files.paint("screenshot.heic", 4, 4, "() => [0, 128, 255, 255]");
    const badFiles: [() => Promise<void>, RegExp][] = [
      // Its boxes are whole; the picture data is cut short.
      [() => files.dropBytes(fixture("truncated.heic"), "truncated.heic", ""), /^Conversion failed: Picture 1 could not be decoded \(.+\)\.$/],
      [() => files.drop(["screenshot.heic"]), /^Conversion failed: The file is not a readable HEIC\/HEIF image \(.+\)\.$/],
      [() => files.dropBytes([], "empty.heic", ""), /^Conversion failed: The file is empty\.$/],
    ];
    for (const [dropBadFile, message] of badFiles) {
      await dropBadFile();
      expect(await form.textOf(".tool-error")).toBeNull();
      await convert("Convert to JPG");
      expect(await form.textOf(".tool-error")).toMatch(message);
      expect(await form.textOf(".image-heic-result")).toBeNull();
    }
    await files.dropBytes(fixture("two-pictures.heic"), "fine.heic", "");
    await convert("Convert to JPG");
    expect(await form.textOf(".tool-error")).toBeNull();
    expect(await resultLines()).toHaveLength(2);
  });

  /** A PNG of black text on white (no text when `text` is empty), made in the page and dropped on the zone. */
  const dropRenderedText = async (text: string) => {
    await tests.browser.session.executeAsync<void>(
      `const [text, done] = [arguments[0], arguments[arguments.length - 1]];
       const canvas = document.createElement('canvas');
       canvas.width = 480;
       canvas.height = 140;
       const context = canvas.getContext('2d');
       context.fillStyle = '#ffffff';
       context.fillRect(0, 0, canvas.width, canvas.height);
       context.fillStyle = '#000000';
       context.font = 'bold 56px sans-serif';
       context.textBaseline = 'middle';
       context.fillText(text, 30, 70);
       canvas.toBlob((blob) => { window.__pageFiles.files['text.png'] = new File([blob], 'text.png', { type: 'image/png' }); done(); }, 'image/png');`,
      text,
    );
    await files.drop(["text.png"]);
  };

  const extract = async () => {
    await form.press("Extract Text");
    expect(await form.execute("return document.querySelector('.tool-workspace .btn-primary').textContent;")).toMatch(/^Extracting Text\.\.\. \d+%$/);
    expect(await form.textOf(".image-ocr-stage")).toMatch(/^(Loading language model|Recognizing text|Finishing up)\.\.\.$/);
    await tests.browser.session.waitFor(
      "return [...document.querySelectorAll('.tool-workspace button')].some((button) => button.textContent === 'Extract Text' && !button.disabled);",
      { timeout: 60_000, what: "the recognition ended" },
    );
  };

  const extractedText = () => form.execute<string>("return document.querySelector('.tool-workspace textarea').value;");

  it("reads a rendered \"HELLO 123\" in English from the store, copies and saves it, and says when there is no text", async () => {
    await open("/image-converters/image-to-text-ocr");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Language"]);
    expect(await form.execute("return [...document.querySelectorAll('.tool-workspace label.radio-option')].map((pill) => pill.textContent);")).toEqual([
      "English", "Urdu", "Arabic", "Hindi", "French", "German", "Spanish", "Italian", "Portuguese", "Chinese (Simplified)", "Japanese", "Korean",
    ]);
    expect(await form.textOf(".file-drop-description")).toBe("Upload an image containing text (PNG, JPG, WebP)");
    await dropRenderedText("HELLO 123");
    await tests.browser.session.waitFor("return document.querySelector('.image-ocr-preview')?.complete;", { what: "the preview" });
    expect(await form.textOf(".file-drop-title")).toBe("Change Image");
    await extract();
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Language", "Extracted Text"]);
    const text = await extractedText();
    expect(text.trim()).toBe("HELLO 123");
    expect((await form.copyWith("Copy Text")).trim()).toBe("HELLO 123");
    const saved = await files.saveBy("Download .txt");
    expect({ name: saved.name, text: saved.bytes.toString("utf8") }).toEqual({ name: "extracted-text.txt", text });

    // Every language's data is in the store, gzip as packaged, and a run in another language reads it.
    const languageFiles = await tests.browser.session.executeAsync<string[]>(
      `const done = arguments[arguments.length - 1];
       Promise.all(['eng', 'urd', 'ara', 'hin', 'fra', 'deu', 'spa', 'ita', 'por', 'chi_sim', 'jpn', 'kor'].map(async (code) => {
         const response = await fetch('/engines/tesseract-data-4.0.0_best_int/' + code + '.traineddata.gz');
         const bytes = new Uint8Array(await response.arrayBuffer());
         return code + ' ' + response.status + ' ' + bytes[0].toString(16) + bytes[1].toString(16) + ' ' + (bytes.length > 100_000);
       })).then(done, (error) => done([String(error)]));`,
    );
    for (const line of languageFiles) expect(line).toMatch(/^\w+ 200 1f8b true$/);
    await form.pick("German");
    await dropRenderedText("GRÜSSE 42");
    await tests.browser.session.waitFor("return document.querySelector('.tool-workspace textarea') === null;", { what: "the text cleared" });
    await extract();
    expect((await extractedText()).trim()).toBe("GRÜSSE 42");

    // A new pick clears the text; a picture without text says so instead of showing an empty box.
    await dropRenderedText("");
    await tests.browser.session.waitFor("return document.querySelector('.tool-workspace textarea') === null;", { what: "the text cleared" });
    await extract();
    expect(await form.textOf(".image-ocr-stage")).toBe("No text was found in this image.");
    expect(await form.sectionLabels()).toEqual(["Upload Image", "Language"]);
    // A new recognition worker for each of the three runs, each ended after its run.
    const ocrWorkers = await workers();
    expect(ocrWorkers.made).toHaveLength(3);
    expect(ocrWorkers.ended).toEqual(ocrWorkers.made);
  });
});
