// Base64 Encode and Decode, VTT to SRT, Credit Card Generator and Validator: each page's main path.
// Files are made in the page and dropped on the encoder's zone; downloads are checked by their bytes.
// Large inputs (megabytes of bytes or Base64) are made in the page, never sent through the driver.

import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { pageFiles } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

const EVERY_BYTE = Array.from({ length: 256 }, (_, index) => index);
// The large file: byte i is (i × 7) mod 256.
const LARGE_SIZE = 6_000_000;
const largeBytes = () => Buffer.from(Uint8Array.from({ length: LARGE_SIZE }, (_, index) => (index * 7) & 255));

const SAMPLE_SRT = `1
00:00:01,000 --> 00:00:04,000
Welcome to this video tutorial.

2
00:00:05,500 --> 00:00:09,000
Today we'll learn about subtitle formats.

3
00:00:10,000 --> 00:00:14,500
VTT and SRT are the most common formats.
`;

describe(`encoders, subtitles and card-number tools (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const session = () => tests.browser.session;
  const files = pageFiles(tests);

  const areaValue = (label: string) =>
    form.execute<string | null>(`return document.querySelector('.tool-workspace textarea[aria-label="${label}"]')?.value ?? null;`);
  const settledArea = (label: string, expected: string | null, timeout?: number) => settled(() => areaValue(label), expected, timeout);
  const countLine = () => form.textOf(".files-base64-count");
  const message = () => form.textOf(".files-base64-message");
  const buttonState = (caption: string) =>
    form.execute<string>(
      `const button = [...document.querySelectorAll('.tool-workspace button')].find((b) => b.textContent === arguments[0]);
       return button === undefined ? 'missing' : button.disabled ? 'disabled' : 'enabled';`,
      caption,
    );
  /** Presses a copy button and gives the length and the first and last 40 characters of what it copied. */
  const copiedOutline = async (caption: string) => {
    await form.execute("window.__copiedTexts = [];");
    await form.press(caption);
    return session().waitFor<{ length: number; start: string; end: string }>(
      `const copied = window.__copiedTexts;
       return copied.length === 1 && { length: copied[0].length, start: copied[0].slice(0, 40), end: copied[0].slice(-40) };`,
      { what: "the copied text" },
    );
  };
  /** The longest gap between the ticks of a 10 ms timer while `work` runs: how long the page stalled. */
  const longestStall = async (work: () => Promise<void>) => {
    await form.execute(
      `window.__stall = { last: performance.now(), longest: 0 };
       window.__stallTimer = setInterval(() => {
         const now = performance.now();
         window.__stall.longest = Math.max(window.__stall.longest, now - window.__stall.last);
         window.__stall.last = now;
       }, 10);`,
    );
    await work();
    return form.execute<number>("clearInterval(window.__stallTimer); return window.__stall.longest;");
  };

  it("encodes text and files, large ones included, to Base64", async () => {
    await files.openTool("/files/base64-encode");
    expect(await form.sectionLabels()).toEqual(["Input Mode", "Input"]);
    await form.setField("Enter text to encode...", "é😀 ok");
    await form.press("Encode");
    const expected = Buffer.from("é😀 ok").toString("base64");
    expect(await settledArea("Base64 Output", expected)).toBe(expected);
    expect(await countLine()).toBe(`${expected.length} characters`);
    expect(await form.copyWith("Copy")).toBe(expected);

    // A lone surrogate cannot be written as UTF-8 (nor sent through the driver: made in the page).
    await form.execute(
      `const field = document.querySelector('.tool-workspace textarea[aria-label="Input"]');
       Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(field, 'a' + String.fromCharCode(0xd800) + 'b');
       field.dispatchEvent(new Event('input', { bubbles: true }));`,
    );
    await form.press("Encode");
    expect(await settledArea("Base64 Output", "Error: Could not encode")).toBe("Error: Could not encode");

    // Switching to files clears the output; a dropped file is encoded at once.
    await form.pick(" File");
    expect(await form.sectionLabels()).toEqual(["Input Mode", "Input"]);
    expect(await form.textOf(".file-drop-title")).toBe("Choose File");
    await files.dropBytes(EVERY_BYTE, "bytes.bin", "application/octet-stream");
    const everyByte = Buffer.from(EVERY_BYTE).toString("base64");
    expect(await settledArea("Base64 Output", everyByte)).toBe(everyByte);
    expect(await form.textOf(".file-drop-title")).toBe("bytes.bin");

    await files.dropBytes([], "empty.dat", "");
    expect(await settledArea("Base64 Output", "")).toBe("");
    expect(await countLine()).toBe("0 characters");
    expect(await form.textOf(".file-drop-title")).toBe("empty.dat");

    // Megabytes: encoded in slices while the page keeps answering, shown in part, copied whole.
    await form.execute(
      `const bytes = new Uint8Array(arguments[0]);
       for (let index = 0; index < bytes.length; index++) bytes[index] = (index * 7) & 255;
       window.__pageFiles.files['large.bin'] = new File([bytes], 'large.bin');`,
      LARGE_SIZE,
    );
    const large = largeBytes().toString("base64");
    // Grouped as the web view's locale groups digits.
    const largeCount = `${await form.execute<string>("return (8000000).toLocaleString();")} characters`;
    const stall = await longestStall(async () => {
      await files.drop(["large.bin"]);
      await session().waitFor(`return document.querySelector('.files-base64-count')?.textContent === ${JSON.stringify(largeCount)};`, {
        what: "the large output",
        timeout: 30_000,
      });
    });
    expect(stall).toBeLessThan(1500);
    expect(await form.textOf(".result-preview-note")).toBe(
      "Showing the first 100,000 of 8,000,000 characters. Copying takes the whole text.",
    );
    expect(await copiedOutline("Copy")).toEqual({ length: large.length, start: large.slice(0, 40), end: large.slice(-40) });

    await form.pick(" Text");
    expect(await areaValue("Base64 Output")).toBeNull();
  });

  it("decodes Base64 to text and to a downloaded file", async () => {
    await files.openTool("/files/base64-decode");
    expect(await form.sectionLabels()).toEqual(["Input", "Output Mode"]);
    const decodeText = async (base64: string, expected: string) => {
      await form.setField("Paste Base64 string...", base64);
      await form.press("Decode");
      return settledArea("Result", expected);
    };
    expect(await decodeText(Buffer.from("é😀").toString("base64"), "é😀")).toBe("é😀");
    expect(await decodeText("  SGVs\nbG8g d29y\tbGQ  ", "Hello world")).toBe("Hello world");
    expect(await form.copyWith("Copy")).toBe("Hello world");
    expect(await decodeText("SGVsbG8-", "Error: Invalid Base64 string")).toBe("Error: Invalid Base64 string");
    // Bytes that are not UTF-8 are no text.
    const binary = Buffer.from(EVERY_BYTE).toString("base64");
    expect(await decodeText(binary, "Error: Invalid Base64 string")).toBe("Error: Invalid Base64 string");

    // The same bytes in file mode: saved under the bare typed name, the result drawn as a message.
    await form.pick(" File");
    expect(await form.fieldValue("Filename")).toBe("decoded-file");
    expect(await message()).toBe("Error: Invalid Base64 string");
    await form.setField("Filename", "../folder/data?.bin");
    const saved = await files.saveBy("Decode");
    expect(saved.name).toBe("data.bin");
    expect([...saved.bytes]).toEqual(EVERY_BYTE);
    expect(await settled(message, "File downloaded: data.bin (0.3 KB)")).toBe("File downloaded: data.bin (0.3 KB)");

    await form.setField("Filename", "");
    await form.setField("Input", "");
    const empty = await files.saveBy("Decode");
    expect(empty).toEqual({ name: "decoded-file", bytes: Buffer.alloc(0) });
    expect(await settled(message, "File downloaded: decoded-file (0.0 KB)")).toBe("File downloaded: decoded-file (0.0 KB)");

    await form.setField("Input", "SGk=A");
    await form.press("Decode");
    expect(await settled(message, "Error: Could not decode")).toBe("Error: Could not decode");

    // Megabytes of Base64 set in the field: held aside rather than laid out, decoded in slices while
    // the page keeps answering.
    await form.pick(" Text");
    const stallWhileSet = await longestStall(() =>
      form.execute(
      `const line = btoa('The quick brown fox jumps over the lazy dog. 0123456789!?').repeat(20) + '\\n';
       const field = document.querySelector('.tool-workspace textarea[aria-label="Input"]');
       Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(field, line.repeat(5260));
       field.dispatchEvent(new Event('input', { bubbles: true }));
       return field.offsetHeight;`,
      ),
    );
    expect(stallWhileSet).toBeLessThan(1500);
    expect(await form.textOf(".files-base64-held span")).toMatch(/^Pasted text of 8.?000.?460 characters, too long to show here; it is decoded as it is\.$/);
    const stall = await longestStall(async () => {
      await form.press("Decode");
      await session().waitFor("return document.querySelector('.result-preview-note')?.textContent.startsWith('Showing the first 100,000 of ');", {
        what: "the large text",
        timeout: 30_000,
      });
    });
    expect(stall).toBeLessThan(1500);
    expect((await areaValue("Result"))!.slice(0, 60)).toBe("The quick brown fox jumps over the lazy dog. 0123456789!?The");
    await form.press("Clear");
    expect(await areaValue("Input")).toBe("");
  });

  it("converts WebVTT to SRT and saves it", async () => {
    await files.openTool("/files/vtt-to-srt");
    expect(await buttonState("Copy to Clipboard")).toBe("disabled");
    expect(await buttonState("Download .srt")).toBe("disabled");
    // A blank input does nothing.
    await form.press("Convert to SRT →");
    expect(await areaValue("SRT Output")).toBe("");

    await form.press("Load sample");
    expect(await areaValue("WebVTT Input")).toMatch(/^WEBVTT\n\n1\n00:00:01\.000 --> 00:00:04\.000\n/);
    await form.press("Convert to SRT →");
    expect(await settledArea("SRT Output", SAMPLE_SRT)).toBe(SAMPLE_SRT);
    expect(await form.copyWith("Copy to Clipboard")).toBe(SAMPLE_SRT);
    expect(await buttonState("✓ Copied!")).toBe("enabled");
    const saved = await files.saveBy("Download .srt");
    expect(saved.name).toBe("subtitles.srt");
    expect(saved.bytes.toString("utf8")).toBe(SAMPLE_SRT);

    await form.setField("WebVTT Input", "WEBVTT\r\n\r\nNOTE hidden\r\n\r\n01:02.500 --> 01:04.000 line:0\r\n<v Roger>Hello <b>there</b>\r\n");
    await form.press("Convert to SRT →");
    const converted = "1\n00:01:02,500 --> 00:01:04,000\nHello there\n";
    expect(await settledArea("SRT Output", converted)).toBe(converted);
  });

  it("generates test card numbers and validates card numbers", async () => {
    await form.openTool("/files/credit-card-generator");
    expect(await form.textOf(".files-card-warning")).toBe(
      "⚠️ For Testing Only: These card numbers are fake and generated solely for development and testing purposes. They pass Luhn validation but are not real credit cards and cannot be used for actual transactions.",
    );
    expect(await form.optionTexts("Card Type")).toEqual(["Visa", "Mastercard", "American Express", "Discover"]);
    expect(await form.textOf(".files-card-empty")).toBe('Click "Generate" to create test card numbers.');
    await form.setField("Quantity (1–20)", "0");
    expect(await form.fieldValue("Quantity (1–20)")).toBe("1");
    expect(await buttonState("Generate 1 Card")).toBe("enabled");
    await form.setField("Quantity (1–20)", "35");
    expect(await buttonState("Generate 20 Cards")).toBe("enabled");
    await form.setField("Quantity (1–20)", "3");
    await form.choose("Card Type", "American Express");
    await form.press("Generate 3 Cards");
    const rows = () => form.execute<string[]>("return [...document.querySelectorAll('.files-card-number')].map((row) => row.textContent);");
    const amex = await rows();
    expect(amex).toHaveLength(3);
    for (const row of amex) expect(row).toMatch(/^3[47]\d\d \d{6} \d{5}$/);
    expect(await form.copyWith("Copy All")).toBe(amex.join("\n"));
    expect(await buttonState("✓ Copied!")).toBe("enabled");
    // Another card type keeps the numbers shown, grouped for their own issuer.
    await form.choose("Card Type", "Visa");
    expect(await rows()).toEqual(amex);
    await form.press("Generate 3 Cards");
    const visa = await rows();
    for (const row of visa) expect(row).toMatch(/^4\d{3} \d{4} \d{4} \d{4}$/);
    expect(await buttonState("Copy All")).toBe("enabled");

    // Each generated number passes the validator.
    await form.openTool("/files/credit-card-validator");
    const verdict = () => form.textOf(".files-card-verdict-title");
    const cells = async () => Object.fromEntries((await form.resultCells()).map(({ label, value }) => [label, value]));
    await form.setField("Enter credit card number", "4111-111");
    expect(await form.fieldValue("Enter Card Number")).toBe("4111 111");
    expect(await form.sectionLabels()).toEqual(["Enter Card Number"]);
    await form.setField("Enter Card Number", visa[0]!);
    expect(await verdict()).toBe("✓ Valid Card Number");
    expect(await form.textOf(".files-card-verdict-note")).toBe("Passes Luhn algorithm check");
    expect(await cells()).toEqual({
      "Card Type": "Visa",
      "Formatted Number": visa[0],
      "Card Length": "16 digits",
      "Expected Length": "13, 16, or 19 digits",
    });
    expect(await form.execute<string>("return getComputedStyle(document.querySelector('.files-card-details .result-value span')).color;")).toBe(
      "rgb(26, 31, 113)",
    );

    await form.setField("Enter Card Number", "12345678");
    expect(await verdict()).toBe("✗ Invalid Card Number");
    expect(await form.textOf(".files-card-verdict-note")).toBe("Fails Luhn algorithm check");
    await form.setField("Enter Card Number", "2221 0000 0000 0009");
    expect((await cells())["Card Type"]).toBe("Mastercard");
    await form.setField("Enter Card Number", "3530111333300000");
    expect(await cells()).toMatchObject({ "Card Type": "JCB", "Expected Length": "13-19 digits" });
    await form.setField("Enter Card Number", "30612345678");
    expect((await cells())["Card Type"]).toBe("Unknown");
    // American Express shows at most fifteen digits; every field keeps at most nineteen.
    await form.setField("Enter Card Number", "37828224631000512");
    expect(await form.fieldValue("Enter Card Number")).toBe("3782 822463 10005");
    await form.setField("Enter Card Number", "4111 1111 1111 1111 2222 3333");
    expect(await form.fieldValue("Enter Card Number")).toBe("4111 1111 1111 1111 222");
    expect((await cells())["Card Length"]).toBe("19 digits");
  });
});
