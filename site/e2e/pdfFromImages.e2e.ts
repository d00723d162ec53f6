// JPG to PDF, HEIC to PDF and PDF Compress. Images are painted in the page, PDFs made here with
// pdf-lib, HEIC from the fixture; every saved PDF is parsed with pdf-lib: its page sizes in points and
// the images drawn on each page. Bad inputs: a GIF, a broken JPEG, a cut HEIC, a damaged and an
// encrypted PDF.

import { readFileSync } from "node:fs";
import { deflateSync } from "node:zlib";
import { degrees, PDFDict, PDFDocument, PDFName, StandardFonts } from "pdf-lib";
import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { pageFiles } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

const fixture = (name: string) => readFileSync(new URL(`./fixtures/${name}`, import.meta.url));

interface SavedPage {
  size: [number, number];
  images: number;
}

async function pagesOf(bytes: Buffer): Promise<SavedPage[]> {
  const document = await PDFDocument.load(bytes);
  return document.getPages().map((page) => {
    const images = page.node.Resources()?.lookupMaybe(PDFName.of("XObject"), PDFDict);
    return { size: [Math.round(page.getWidth() * 100) / 100, Math.round(page.getHeight() * 100) / 100], images: images?.keys().length ?? 0 };
  });
}

/** An RGB PNG of fixed pseudo-random noise, which no compressor shrinks much. */
function noisePng(width: number, height: number): Buffer {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes: Buffer) => {
    let c = 0xffffffff;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff]! ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type: string, data: Buffer) => {
    const body = Buffer.concat([Buffer.from(type, "latin1"), data]);
    const framed = Buffer.alloc(body.length + 8);
    framed.writeUInt32BE(data.length, 0);
    body.copy(framed, 4);
    framed.writeUInt32BE(crc(body), body.length + 4);
    return framed;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const rows = Buffer.alloc((width * 3 + 1) * height);
  let seed = 12345;
  for (let index = 0; index < rows.length; index++) {
    seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
    rows[index] = index % (width * 3 + 1) === 0 ? 0 : seed >>> 24;
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(rows)),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

/** An A4 page of text and a 300 × 400 page turned a quarter (shown 400 × 300). */
async function textPdf(): Promise<Uint8Array> {
  const document = await PDFDocument.create();
  const font = await document.embedFont(StandardFonts.Helvetica);
  const a4 = document.addPage([595, 842]);
  a4.drawText("Quarterly report", { x: 72, y: 760, size: 28, font });
  const turned = document.addPage([300, 400]);
  turned.drawText("Turned", { x: 40, y: 200, size: 20, font });
  turned.setRotation(degrees(90));
  return document.save();
}

async function photoPdf(): Promise<Uint8Array> {
  const document = await PDFDocument.create();
  const image = await document.embedPng(noisePng(900, 900));
  document.addPage([612, 792]).drawImage(image, { x: 0, y: 90, width: 612, height: 612 });
  return document.save();
}

const RED_GREEN = "(x, y, w) => x < w / 2 ? [220, 30, 30, 255] : [30, 160, 60, 255]";

describe(`images to PDF and PDF Compress (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const files = pageFiles(tests);

  const errorLine = () => form.textOf(".tool-error");
  const buttonState = (caption: string) =>
    form.execute<string>(
      `const button = [...document.querySelectorAll('.tool-workspace button')].find((b) => b.textContent === arguments[0]);
       return button === undefined ? 'missing' : button.disabled ? 'disabled' : 'enabled';`,
      caption,
    );
  const acceptOf = () => form.execute<string>("return document.querySelector('.tool-workspace input[type=file]').accept;");
  const dropTitle = () => form.textOf(".file-drop-title");
  /** Presses the button and gives the error line once it shows, with the button usable again. */
  const failureOf = async (caption: string, expected: RegExp) => {
    await form.press(caption);
    await settled(async () => expected.test((await errorLine()) ?? ""), true, 20_000);
    expect(await settled(() => buttonState(caption), "enabled", 10_000)).toBe("enabled");
    return errorLine();
  };
  const takeExpectedConsoleErrors = async (pattern: RegExp) => {
    const errors = await tests.browser.takePageErrors();
    expect(errors.length).toBeGreaterThan(0);
    for (const line of errors) expect(line).toMatch(pattern);
  };

  it("JPG to PDF makes one page per image at its pixel size and refuses other types", async () => {
    await files.openTool("/pdf-converters/jpg-to-pdf");
    expect(await form.sectionLabels()).toEqual(["Select Images"]);
    expect(await dropTitle()).toBe("Choose Images");
    expect(await acceptOf()).toBe("image/jpeg, image/jpg, image/png");
    expect(await form.textOf(".pdf-images-count")).toBe("Select 1 or more JPG/PNG files");
    expect(await buttonState("Convert to PDF")).toBe("disabled");

    await files.paint("wide.jpg", 1200, 800, RED_GREEN, { type: "image/jpeg", quality: 0.8 });
    await files.paint("tall.png", 30, 50, RED_GREEN);
    await files.drop(["wide.jpg", "tall.png"]);
    expect(await settled(() => form.textOf(".pdf-images-count"), "2 images selected")).toBe("2 images selected");
    const saved = await files.saveBy("Convert to PDF", 20_000);
    expect(saved.name).toBe("converted_images.pdf");
    expect(await pagesOf(saved.bytes)).toEqual([
      { size: [1200, 800], images: 1 },
      { size: [30, 50], images: 1 },
    ]);
    expect(await errorLine()).toBeNull();

    await files.bytes("anim.gif", Buffer.from("GIF89a\x01\x00\x01\x00", "latin1"), "image/gif");
    await files.drop(["tall.png", "anim.gif"]);
    expect(await failureOf("Convert to PDF", /./)).toBe("Unsupported image type: anim.gif. Only JPG and PNG are supported.");
    await files.bytes("broken.jpg", Buffer.from("not a picture"), "image/jpeg");
    await files.drop(["broken.jpg"]);
    expect(await settled(errorLine, null)).toBeNull();
    expect(await failureOf("Convert to PDF", /./)).toBe('"broken.jpg" could not be read as a JPG image. It may be damaged.');
    expect(await files.downloadCount()).toBe(1);
    await takeExpectedConsoleErrors(/The PDF action failed/);
  });

  it("HEIC to PDF makes a page per picture, names the file and ends a bad file in its message", async () => {
    await files.openTool("/pdf-converters/heic-to-pdf");
    expect(await form.sectionLabels()).toEqual(["Upload HEIC Files"]);
    expect(await dropTitle()).toBe("Choose HEIC Files");
    expect(await form.textOf(".file-drop-description")).toBe("Drag & drop HEIC/HEIF files here, or click to browse");
    expect(await acceptOf()).toBe(".heic,.heif,image/heic,image/heif");
    expect(await form.textOf(".pdf-images-count")).toBe("Select one or more HEIC/HEIF files to convert");
    expect(await buttonState("Convert to PDF")).toBe("disabled");

    await files.bytes("Burst.HEIC", fixture("two-pictures.heic"), "image/heic");
    await files.bytes("more.heif", fixture("two-pictures.heic"), "");
    await files.drop(["Burst.HEIC"]);
    expect(await settled(() => form.textOf(".pdf-images-count"), "1 file selected: Burst.HEIC")).toBe("1 file selected: Burst.HEIC");
    expect(await dropTitle()).toBe("Change Files");
    const one = await files.saveBy("Convert to PDF", 30_000);
    expect(one.name).toBe("Burst.pdf");
    expect(await pagesOf(one.bytes)).toEqual([
      { size: [64, 48], images: 1 },
      { size: [48, 64], images: 1 },
    ]);
    const success = "✓ PDF created and downloaded successfully!";
    expect(await settled(() => form.textOf(".pdf-images-success"), success)).toBe(success);
    expect(await form.sectionLabels()).toEqual(["Upload HEIC Files"]);

    await files.drop(["Burst.HEIC", "more.heif"]);
    expect(await form.textOf(".pdf-images-count")).toBe("2 files selected: Burst.HEIC, more.heif");
    expect(await form.textOf(".pdf-images-success")).toBeNull();
    const two = await files.saveBy("Convert to PDF", 30_000);
    expect(two.name).toBe("converted_heic.pdf");
    expect((await pagesOf(two.bytes)).map((page) => page.size)).toEqual([
      [64, 48],
      [48, 64],
      [64, 48],
      [48, 64],
    ]);

    await files.bytes("truncated.heic", fixture("truncated.heic"), "");
    await files.drop(["more.heif", "truncated.heic"]);
    const message = await failureOf("Convert to PDF", /Make sure/);
    expect(message).toMatch(/^Failed to convert "truncated\.heic": Picture 1 could not be decoded \(.+\)\. Make sure it is a valid HEIC\/HEIF file\.$/);
    expect(await form.textOf(".pdf-images-success")).toBeNull();
    expect(await files.downloadCount()).toBe(2);
    await takeExpectedConsoleErrors(/HEIC to PDF conversion failed/);
  });

  it("PDF Compress keeps each page's size in points, reports the size honestly and alerts on a bad file", async () => {
    await files.openTool("/pdf-converters/pdf-compress");
    await form.execute("window.__alerts = []; window.alert = (message) => window.__alerts.push(message);");
    expect(await form.sectionLabels()).toEqual(["Upload PDF", "How Compression Works"]);
    expect(await dropTitle()).toBe("Choose PDF File");
    expect(await form.textOf(".pdf-images-warning")).toBe("⚠️ Important Limitation:");
    expect(await buttonState("Compress PDF")).toBe("missing");

    await files.dropBytes(await textPdf(), "report.pdf", "application/pdf");
    expect(await settled(dropTitle, "report.pdf")).toBe("report.pdf");
    expect(await form.execute("return [...document.querySelectorAll('.tool-workspace label.radio-option')].map((l) => l.textContent.trim());")).toEqual([
      "Light",
      "Recommended",
      "Extreme",
    ]);
    for (const level of ["Recommended", "Extreme"]) {
      if (level === "Extreme") await form.pick("Extreme");
      const saved = await files.saveBy("Compress PDF", 60_000);
      expect(saved.name).toBe("compressed_report.pdf");
      expect(await pagesOf(saved.bytes)).toEqual([
        { size: [595, 842], images: 1 },
        { size: [400, 300], images: 1 },
      ]);
    }
    // Two short pages of text grow when drawn as pictures: the page says so.
    expect(await settled(async () => /is not smaller than the original/.test((await form.textOf(".pdf-images-outcome")) ?? ""), true)).toBe(true);
    expect(await form.textOf(".pdf-images-outcome")).toMatch(
      /^The new file \(\d+\.\d KB\) is not smaller than the original \(\d+(\.\d)? K?B\): re-rendering does not reduce this PDF\.$/,
    );

    const photo = await photoPdf();
    await files.dropBytes(photo, "photo.pdf", "application/pdf");
    expect(await form.textOf(".pdf-images-outcome")).toBeNull();
    const small = await files.saveBy("Compress PDF", 60_000);
    expect(small.name).toBe("compressed_photo.pdf");
    expect(await pagesOf(small.bytes)).toEqual([{ size: [612, 792], images: 1 }]);
    expect(small.bytes.length).toBeLessThan(photo.length / 2);
    expect(await settled(async () => /^Reduced from/.test((await form.textOf(".pdf-images-outcome")) ?? ""), true)).toBe(true);
    expect(await form.textOf(".pdf-images-outcome")).toMatch(/^Reduced from \d+\.\d\d MB to \d+\.\d KB \(\d+% smaller\)\.$/);

    const alerts = () => form.execute<string[]>("return window.__alerts;");
    for (const [bytes, name] of [
      [Buffer.from("plain text, renamed"), "notes.pdf"],
      [fixture("password-protected.pdf"), "protected.pdf"],
    ] as const) {
      await files.dropBytes(bytes, name, "application/pdf");
      expect(await settled(dropTitle, name)).toBe(name);
      const count = (await alerts()).length;
      await form.press("Compress PDF");
      expect(await settled(async () => (await alerts()).length, count + 1, 20_000)).toBe(count + 1);
      expect((await alerts()).at(-1)).toBe("Error compressing PDF. See console for details.");
      expect(await settled(() => buttonState("Compress PDF"), "enabled")).toBe("enabled");
    }
    expect(await files.downloadCount()).toBe(3);
    await takeExpectedConsoleErrors(/PDF Compression error/);
  });
});
