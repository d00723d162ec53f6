// @vitest-environment jsdom
import JSZip from "jszip";
import { expect, it } from "vitest";
import { zipFiles } from "./zip";

// jsdom's Blob has no arrayBuffer(): read it as the page's file reader would.
const bytesOf = (blob: Blob) =>
  new Promise<ArrayBuffer>((resolve) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result as ArrayBuffer);
    reader.readAsArrayBuffer(blob);
  });

it("packs Blobs and Base64 entries by name, stored, a later name replacing an earlier one", async () => {
  const archive = await zipFiles([
    { name: "piece_1_1.png", data: new Blob([new Uint8Array([137, 80, 78, 71])]) },
    { name: "notes.txt", data: "aGVsbG8=", base64: true },
    { name: "piece_1_1.png", data: new Blob(["later"]) },
  ]);
  const bytes = await bytesOf(archive);
  const read = await JSZip.loadAsync(bytes);
  expect(Object.keys(read.files)).toEqual(["piece_1_1.png", "notes.txt"]);
  expect(await read.file("notes.txt")?.async("string")).toBe("hello");
  expect(await read.file("piece_1_1.png")?.async("string")).toBe("later");
  // Default options store entries without compression: the text sits in the archive as it is.
  expect(new TextDecoder().decode(bytes)).toContain("hello");
});
