// QR Code Generator, Meme Generator and Screenshot Mockup. Images are painted in the page and dropped on
// the drop zones; results are read back from the downloaded files (signature, size and pixels decoded in
// the page), and QR codes are decoded again with jsQR.

import jsQR from "jsqr";
import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { colourDistance, countPixels, formatOf, pageFiles, type Point } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

type Colour = [number, number, number];

describe(`QR code, meme and mockup (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const session = () => tests.browser.session;

  const files = pageFiles(tests);
  const open = files.openTool;

  /** Drops a PNG painted by `paint` (a function text of x, y, width and height giving [r, g, b, a]). */
  const dropImage = (width: number, height: number, paint: string, name?: string) => files.dropPainted(width, height, paint, { name });
  /** Saves with the button `caption` and gives the downloaded file's name and bytes. */
  const download = files.saveBy;

  /**
   * Decodes an image laid on white, with a white border of `border` pixels: its size, the pixels at the
   * points, how many pixels are near each colour, and all of them (border included).
   */
  const decode = async (bytes: Buffer, points: Point[] = [], colours: Colour[] = [], border = 0) => {
    const withData = border > 0 || colours.length > 0;
    const image = await files.decode(bytes, { points, background: "#ffffff", margin: border, withData });
    return { ...image, counts: colours.map((colour) => countPixels(image, (pixel) => colourDistance(pixel, colour) < 30)) };
  };

  const errorLine = () => form.textOf(".tool-error");

  describe("QR Code Generator", () => {
    const hasCode =
      "return document.querySelector('.image-qr-code canvas') !== null;";
    /** Presses "Generate Advanced QR Code" (again while the renderer is still loading) until a new code is shown. */
    const generate = async () => {
      await form.execute(
        "document.querySelector('.image-qr-code')?.replaceChildren();",
      );
      await session().waitFor(
        `if (document.querySelector('.image-qr-code canvas')) return true;
         [...document.querySelectorAll('.tool-workspace button')].find((button) => button.textContent === 'Generate Advanced QR Code').click();
         return false;`,
        { what: "a generated QR code" },
      );
    };
    /** Downloads the code, checks it is "qrcode.png" and decodes it; gives the text and the decoded image. */
    const downloadCode = async (colours: [number, number, number][] = []) => {
      const { name, bytes } = await download("Download Image");
      expect(name).toBe("qrcode.png");
      expect(formatOf(bytes)).toBe("PNG");
      const image = await decode(bytes, [], colours, 40);
      const code = jsQR(image.data!, image.width + 80, image.height + 80);
      return { text: code?.data ?? null, image };
    };
    const selectedTiles = () =>
      form.execute<string[]>(
        "return [...document.querySelectorAll('.image-qr-tile.selected')].map((tile) => tile.textContent || tile.getAttribute('aria-label'));",
      );
    const clickTile = (group: string, name: string) =>
      form.execute(
        `const label = [...document.querySelectorAll('.tool-workspace .form-label')].find((candidate) => candidate.textContent === arguments[0]);
         const tile = [...label.parentElement.querySelectorAll('.image-qr-tile')].find((candidate) => (candidate.textContent || candidate.title) === arguments[1]);
         tile.click();`,
        group,
        name,
      );

    it("draws the example address, styled codes with logos, and refuses what cannot be drawn", async () => {
      await open("/image-generators/qr-code-generator");
      expect(await form.sectionLabels()).toEqual([
        "Data Type",
        "Content",
        "Design & Customization",
      ]);
      expect(await form.optionTexts("Data Type")).toEqual([
        "URL / Website",
        "Plain Text",
        "Email",
        "SMS",
        "Phone Call",
        "Wi-Fi Network",
        "vCard (Contact)",
      ]);
      expect(await form.fieldValue("Website URL")).toBe(
        "https://pocketbench.example",
      );
      expect(await form.fieldValue("Foreground Color")).toBe("#000000");
      expect(await form.fieldValue("Background Color")).toBe("#ffffff");
      expect(await form.textOf(".image-qr-size-value")).toBe("300px");
      expect(await selectedTiles()).toEqual([
        "Square",
        "Square",
        "Square",
        "None",
      ]);
      expect(
        await form.execute<string[]>(
          "return [...document.querySelectorAll('.image-qr-tiles.compact .image-qr-tile')].map((tile) => tile.title);",
        ),
      ).toEqual([
        "None",
        "Facebook",
        "X/Twitter",
        "Instagram",
        "YouTube",
        "WhatsApp",
      ]);
      // Every preset logo is an image the engine can load, 24 × 24.
      await session().waitFor(
        "return [...document.querySelectorAll('.image-qr-tile img')].every((image) => image.complete);",
        {
          what: "the preset logos",
        },
      );
      expect(
        await form.execute(
          "return [...document.querySelectorAll('.image-qr-tile img')].map((image) => [image.naturalWidth, image.naturalHeight]);",
        ),
      ).toEqual(Array(5).fill([24, 24]));

      // An empty address makes the button do nothing.
      await form.setField("Website URL", "");
      await form.press("Generate Advanced QR Code");
      expect(await form.sectionLabels()).toEqual([
        "Data Type",
        "Content",
        "Design & Customization",
      ]);

      await form.setField("Website URL", "pocketbench.example/tools");
      await generate();
      expect(await form.sectionLabels()).toEqual([
        "Data Type",
        "Content",
        "Design & Customization",
        "Result",
      ]);
      const plain = await downloadCode();
      expect(plain.text).toBe("https://pocketbench.example/tools");
      expect([plain.image.width, plain.image.height]).toEqual([300, 300]);

      // Styles, colours, size and a preset logo: the YouTube red appears, the dots take the colour.
      await clickTile("Pattern Style", "Rounded");
      await clickTile("Eye Frame Style", "Soft");
      await clickTile("Eye Center Style", "Round");
      await clickTile("Add Logo Center", "YouTube");
      expect(await selectedTiles()).toEqual([
        "Rounded",
        "Soft",
        "Round",
        "YouTube",
      ]);
      await form.setField("Image Size", "400");
      expect(await form.textOf(".image-qr-size-value")).toBe("400px");
      await form.setField("Foreground Color", "#1a237e");
      await generate();
      const styled = await downloadCode([
        [255, 0, 0],
        [0x1a, 0x23, 0x7e],
      ]);
      expect([styled.image.width, styled.image.height]).toEqual([400, 400]);
      expect(styled.image.counts[0]).toBeGreaterThan(500);
      expect(styled.image.counts[1]).toBeGreaterThan(5000);
      expect(styled.text).toBe("https://pocketbench.example/tools");

      // An uploaded logo: a file that is no image is refused; a PNG becomes the logo and no preset is chosen.
      const logoInput = 'input[aria-label="Upload logo"]';
      await files.bytes("not-a-logo", [1, 2, 3], "image/png", "logo.png");
      await files.choose(["not-a-logo"], logoInput);
      expect(
        await settled(errorLine, "❌ This file could not be read as an image."),
      ).toBe("❌ This file could not be read as an image.");
      await files.paint("logo.png", 40, 40, "() => [0, 200, 0, 255]");
      await files.choose(["logo.png"], logoInput);
      await settled(async () => (await selectedTiles()).length, 3);
      expect(await selectedTiles()).toEqual(["Rounded", "Soft", "Round"]);
      expect(await errorLine()).toBeNull();
      await generate();
      const uploaded = await downloadCode([[0, 200, 0]]);
      expect(uploaded.image.counts[0]).toBeGreaterThan(500);

      // Colours that are not hex codes, and content beyond the largest code, are refused; the last code stays.
      await form.setField("Background Color", "white-ish");
      await form.press("Generate Advanced QR Code");
      expect(await errorLine()).toBe(
        "❌ Background Color is not a valid hex colour (e.g. #000000 or #000).",
      );
      await form.setField("Background Color", "#fff");
      await form.choose("Data Type", "Plain Text");
      await form.setField("Text", "x".repeat(4000));
      await form.press("Generate Advanced QR Code");
      expect(await errorLine()).toBe(
        "❌ This content is too long for a QR code. Shorten it and try again.",
      );
      expect(
        await session().waitFor<boolean>(hasCode, {
          what: "the last code shown again",
        }),
      ).toBe(true);
    });

    it("encodes Wi-Fi, vCard, e-mail and non-ASCII text as their data strings", async () => {
      await open("/image-generators/qr-code-generator");
      await form.choose("Data Type", "Wi-Fi Network");
      expect(await form.sectionLabels()).toEqual([
        "Data Type",
        "Content",
        "Design & Customization",
      ]);
      expect(await form.optionTexts("Encryption")).toEqual([
        "WPA/WPA2",
        "WEP",
        "None",
      ]);
      expect(
        await form.execute(
          "return document.querySelector('[placeholder=\"Network password\"]').type;",
        ),
      ).toBe("password");
      await form.setField("Network Name (SSID)", "Home,Net");
      await form.setField("Password", "pa;ss:wo\\rd");
      await generate();
      expect((await downloadCode()).text).toBe(
        "WIFI:S:Home\\,Net;T:WPA;P:pa\\;ss\\:wo\\\\rd;;",
      );

      await form.execute(
        "[...document.querySelectorAll('.check-option')].find((option) => option.textContent === 'Hidden Network').click();",
      );
      await form.choose("Encryption", "WEP");
      await generate();
      expect((await downloadCode()).text).toBe(
        "WIFI:S:Home\\,Net;T:WEP;P:pa\\;ss\\:wo\\\\rd;H:true;",
      );

      await form.choose("Data Type", "vCard (Contact)");
      await form.setField("First Name", "Zoë");
      await form.setField("Organization", "Bench, Inc.");
      await generate();
      expect((await downloadCode()).text).toBe(
        "BEGIN:VCARD\nVERSION:3.0\nN:;Zoë\nFN:Zoë\nORG:Bench\\, Inc.\nEND:VCARD",
      );

      await form.choose("Data Type", "Email");
      expect(
        await form.execute(
          "return document.querySelector('[placeholder=\"Email Subject\"]') !== null;",
        ),
      ).toBe(true);
      await form.setField("To Email", "me@pocketbench.example");
      await form.setField("Subject", "Hello there");
      await form.setField("Message", "See you");
      await generate();
      expect((await downloadCode()).text).toBe(
        "mailto:me@pocketbench.example?subject=Hello%20there&body=See%20you",
      );

      await form.choose("Data Type", "Plain Text");
      await form.setField("Text", "Grüße € 😀");
      await generate();
      expect((await downloadCode()).text).toBe("Grüße € 😀");
    });
  });

  describe("Meme Generator", () => {
    /** Pixels of the preview canvas near each colour, in the rows from `top` to `bottom`. */
    const previewCounts = (
      top: number,
      bottom: number,
      colours: [number, number, number][],
    ) =>
      form.execute<number[]>(
        `const canvas = document.querySelector('.image-meme-preview');
         const data = canvas.getContext('2d').getImageData(0, arguments[0], canvas.width, arguments[1] - arguments[0]).data;
         return arguments[2].map(([r, g, b]) => {
           let count = 0;
           for (let index = 0; index < data.length; index += 4) {
             if (Math.abs(data[index] - r) + Math.abs(data[index + 1] - g) + Math.abs(data[index + 2] - b) < 30) count += 1;
           }
           return count;
         });`,
        top,
        bottom,
        colours,
      );
    const WHITE: [number, number, number] = [255, 255, 255];
    const BLACK: [number, number, number] = [0, 0, 0];

    it("previews captions live, generates a PNG of the image's size and clears it on a new pick", async () => {
      await open("/image-generators/meme-generator");
      expect(await form.sectionLabels()).toEqual(["Upload Image"]);
      expect(await form.textOf(".file-drop-title")).toBe("Choose Image");
      await files.dropBytes([1, 2, 3], "notes.png", "image/png");
      expect(
        await settled(errorLine, "❌ This file could not be read as an image."),
      ).toBe("❌ This file could not be read as an image.");
      expect(await form.sectionLabels()).toEqual(["Upload Image"]);

      await dropImage(300, 200, "() => [30, 60, 200, 255]");
      await settled(form.sectionLabels, [
        "Upload Image",
        "Meme Text",
        "Style",
        "Preview",
      ]);
      expect(await form.sectionLabels()).toEqual([
        "Upload Image",
        "Meme Text",
        "Style",
        "Preview",
      ]);
      expect(await errorLine()).toBeNull();
      expect(await form.textOf(".file-drop-title")).toBe("Change Image");
      expect(
        await Promise.all(
          ["Font Size", "Stroke Width", "Font Color", "Stroke Color"].map(
            form.fieldValue,
          ),
        ),
      ).toEqual(["48", "3", "#ffffff", "#000000"]);
      expect(await form.fieldValue("TOP TEXT")).toBe("");
      expect(await form.fieldValue("BOTTOM TEXT")).toBe("");
      expect(
        await form.execute(
          "const canvas = document.querySelector('.image-meme-preview'); return [canvas.width, canvas.height];",
        ),
      ).toEqual([300, 200]);
      expect(await previewCounts(0, 200, [WHITE, BLACK])).toEqual([0, 0]);

      // The top caption lands in the top band only, outlined in black; the bottom one in the bottom band.
      await form.setField("Top Text", "hello");
      expect((await previewCounts(0, 60, [WHITE]))[0]).toBeGreaterThan(100);
      expect((await previewCounts(0, 60, [BLACK]))[0]).toBeGreaterThan(50);
      expect(await previewCounts(100, 200, [WHITE])).toEqual([0]);
      await form.setField("Bottom Text", "world");
      expect((await previewCounts(140, 200, [WHITE]))[0]).toBeGreaterThan(100);
      // No outline at a stroke width of 0; a new font colour follows at once.
      await form.setField("Stroke Width", "0");
      expect((await previewCounts(0, 200, [BLACK]))[0]).toBe(0);
      await form.setField("Font Color", "#ffff00");
      expect((await previewCounts(0, 200, [[255, 255, 0]]))[0]).toBeGreaterThan(
        100,
      );
      expect((await previewCounts(0, 200, [WHITE]))[0]).toBe(0);

      await form.press("Generate Meme");
      await session().waitFor(
        "return document.querySelector('.image-meme-result')?.complete;",
        { what: "the meme result" },
      );
      expect(await form.sectionLabels()).toEqual([
        "Upload Image",
        "Meme Text",
        "Style",
        "Preview",
        "Result",
      ]);
      const { name, bytes } = await download("Download Meme");
      expect(name).toBe("meme.png");
      expect(formatOf(bytes)).toBe("PNG");
      const meme = await decode(bytes, [[2, 100]], [[255, 255, 0]]);
      expect([meme.width, meme.height]).toEqual([300, 200]);
      expect(meme.pixels).toEqual([[30, 60, 200, 255]]);
      expect(meme.counts[0]).toBeGreaterThan(200);

      // A new pick clears the result; the captions and style stay and are drawn on the new image.
      await dropImage(120, 90, "() => [0, 0, 0, 255]");
      await settled(form.sectionLabels, [
        "Upload Image",
        "Meme Text",
        "Style",
        "Preview",
      ]);
      expect(await form.sectionLabels()).toEqual([
        "Upload Image",
        "Meme Text",
        "Style",
        "Preview",
      ]);
      expect(
        await settled(
          () =>
            form.execute(
              "const canvas = document.querySelector('.image-meme-preview'); return [canvas.width, canvas.height];",
            ),
          [120, 90],
        ),
      ).toEqual([120, 90]);
      expect((await previewCounts(0, 90, [[255, 255, 0]]))[0]).toBeGreaterThan(
        50,
      );
    });
  });

  describe("Screenshot Mockup", () => {
    it("frames a screenshot, follows the settings and forgets the file on Change Image", async () => {
      await open("/image-generators/screenshot-mockup");
      expect(await form.sectionLabels()).toEqual([
        "Mockup Settings",
        "Live Preview",
      ]);
      expect(await form.textOf(".image-mockup-empty")).toBe(
        "Upload a screenshot to generate mockup.",
      );

      await dropImage(100, 60, "() => [220, 20, 20, 255]", "screen.webp");
      await session().waitFor(
        "return document.querySelector('.image-mockup-canvas') !== null;",
        { what: "the mockup preview" },
      );
      expect(
        await form.execute<string[]>(
          "return [...document.querySelectorAll('.tool-workspace .form-label')].map((label) => label.textContent);",
        ),
      ).toEqual([
        "Background Color",
        "Padding (40px)",
        "Window Border Radius (12px)",
      ]);
      expect(
        await form.execute<string[]>(
          "return [...document.querySelectorAll('.image-mockup-swatch')].map((swatch) => swatch.title);",
        ),
      ).toEqual([
        "#8b5cf6",
        "#3b82f6",
        "#10b981",
        "#f59e0b",
        "#ef4444",
        "#1f2937",
      ]);
      expect(
        await form.execute(
          "return document.querySelector('.image-mockup-swatch.selected').title;",
        ),
      ).toBe("#8b5cf6");
      expect(
        await form.execute(
          "const canvas = document.querySelector('.image-mockup-canvas'); return [canvas.width, canvas.height];",
        ),
      ).toEqual([180, 180]);

      let saved = await download("Download Mockup");
      expect(saved.name).toBe("mockup_screen.webp");
      expect(formatOf(saved.bytes)).toBe("PNG");
      // Background, title bar, the three buttons, the image and its square bottom corners, the rounded top corner.
      const framed = await decode(saved.bytes, [
        [0, 0],
        [100, 60],
        [60, 60],
        [76, 60],
        [92, 60],
        [90, 110],
        [40, 139],
        [139, 139],
        [40, 40],
      ]);
      expect([framed.width, framed.height]).toEqual([180, 180]);
      expect(framed.pixels.slice(0, 8)).toEqual([
        [139, 92, 246, 255],
        [255, 255, 255, 255],
        [255, 95, 86, 255],
        [255, 189, 46, 255],
        [39, 201, 63, 255],
        [220, 20, 20, 255],
        [220, 20, 20, 255],
        [220, 20, 20, 255],
      ]);
      expect(framed.pixels[8]![1]).toBeLessThan(200);

      await form.execute(
        "document.querySelector('.image-mockup-swatch[title=\"#10b981\"]').click();",
      );
      await form.setField("Padding (40px)", "0");
      await form.setField("Window Border Radius (12px)", "0");
      expect(
        await form.execute<string[]>(
          "return [...document.querySelectorAll('.tool-workspace .form-label')].map((label) => label.textContent);",
        ),
      ).toEqual([
        "Background Color",
        "Padding (0px)",
        "Window Border Radius (0px)",
      ]);
      expect(
        await form.execute(
          "return document.querySelector('.image-mockup-swatch.selected').title;",
        ),
      ).toBe("#10b981");
      saved = await download("Download Mockup");
      const tight = await decode(saved.bytes, [
        [0, 0],
        [20, 20],
        [0, 40],
        [99, 99],
      ]);
      expect(tight).toMatchObject({
        width: 100,
        height: 100,
        pixels: [
          [255, 255, 255, 255],
          [255, 95, 86, 255],
          [220, 20, 20, 255],
          [220, 20, 20, 255],
        ],
      });

      await form.press("Change Image");
      expect(await form.textOf(".image-mockup-empty")).toBe(
        "Upload a screenshot to generate mockup.",
      );
      expect(
        await form.execute(
          "return document.querySelectorAll('.file-drop-zone').length;",
        ),
      ).toBe(1);
      await files.dropBytes([1, 2, 3], "notes.png", "image/png");
      expect(
        await settled(errorLine, "❌ This file could not be read as an image."),
      ).toBe("❌ This file could not be read as an image.");
      expect(await form.textOf(".image-mockup-empty")).toBe(
        "Upload a screenshot to generate mockup.",
      );
    });
  });
});
