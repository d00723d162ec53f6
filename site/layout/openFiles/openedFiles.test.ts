import { describe, expect, it } from "vitest";
import { toolRoutes } from "../../routeRegistry";
import { kindOfFile, type FileKind } from "./fileKinds";
import { batchOf, parseBatchIndex } from "./openedBatch";
import { EMPTY_FILE_MESSAGE, fileStatus, NO_TOOL_MESSAGE, openedFromFile, sizeText, toolGroups, type OpenedFile } from "./openedFiles";
import { matchesAccept } from "./pendingFiles";
import { toolsByKind } from "./toolTable";

const opened = (name: string, type: string, size = 2048): OpenedFile => ({
  name,
  size,
  type,
  kind: kindOfFile(name, type),
  source: { url: `/__opened/1/${name}` },
});

const names = (files: OpenedFile[]) => toolGroups(files).map((group) => [group.title, group.tools.map((tool) => tool.name)] as const);

describe("the kind of an opened file", () => {
  it.each<[string, string, FileKind | undefined]>([
    ["report.pdf", "application/pdf", "pdf"],
    ["REPORT.PDF", "", "pdf"],
    ["IMG_0042.HEIC", "", "heic"],
    ["IMG_0042.heic", "application/octet-stream", "heic"],
    ["photo.jpeg", "image/jpeg", "jpeg"],
    ["logo.png", "image/x-png", "png"],
    ["clip.webm", "video/webm", "webm-video"],
    ["voice.webm", "audio/webm", "webm-audio"],
    ["film.mkv", "", "mkv"],
    ["film.mkv", "video/x-matroska", "mkv"],
    ["subtitles.srt", "text/plain", "srt"],
    ["data.json", "text/plain; charset=utf-8", "json"],
    ["notes.txt", "text/plain", "text"],
    ["letter.docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document", "docx"],
    ["archive.zip", "application/zip", undefined],
    ["README", "", undefined],
    // A type of another family than the extension's is not overruled by the name.
    ["not-really.pdf", "image/png", "png"],
    ["strange.pdf", "video/x-unknown", undefined],
  ])("%s typed %j is %s", (name, type, kind) => {
    expect(kindOfFile(name, type)).toBe(kind);
  });
});

describe("the tools offered for opened files", () => {
  it("offers a PDF to Merge, Split, Compress and PDF to Image first, then the other PDF tools", () => {
    const [group, ...others] = toolGroups([opened("report.pdf", "application/pdf")]);
    expect(others).toEqual([]);
    expect(group!.tools.slice(0, 4).map((tool) => tool.name)).toEqual(["Merge PDF", "Split PDF", "PDF Compress", "PDF to Image"]);
    expect(group!.tools.map((tool) => tool.route)).toContain("/pdf-editors/rotate-pdf");
    expect(group!.tools[0]).toMatchObject({ route: "/pdf-editors/merge-pdf", takesAll: true });
  });

  it("gives a file of a kind no tool takes the plain message and offers nothing", () => {
    const archive = opened("archive.zip", "application/zip", 3 * 1024 * 1024);
    expect(toolGroups([archive])).toEqual([]);
    expect(fileStatus(archive)).toEqual({ text: `3.0 MB · ${NO_TOOL_MESSAGE}`, problem: true });
    expect(toolGroups([opened("song.wav", "audio/wav")])).toEqual([]);
  });

  it("offers HEIC photos to the HEIC converters only, and text files to the text tools up to the text area's limit", () => {
    expect(names([opened("IMG_1.heic", "image/heic")])).toEqual([["Open with", ["HEIC to JPG", "HEIC to PNG", "HEIC to PDF"]]]);
    expect(names([opened("talk.vtt", "text/vtt")])).toEqual([["Open with", ["VTT to SRT Converter", "Base64 Encode"]]]);
    expect(names([opened("data.json", "application/json")])[0]![1]).toEqual([
      "JSON Formatter & Validator",
      "JSON to CSV",
      "JSON to XML",
      "Base64 Encode",
    ]);
    expect(names([opened("notes.txt", "text/plain")])[0]![1][0]).toBe("Count Words");
    expect(names([opened("huge.txt", "text/plain", 3 * 1024 * 1024)])).toEqual([["Open with", ["Base64 Encode"]]]);
  });

  it("lists the tools that take every file first, then each kind's own, without files no tool takes", () => {
    const groups = toolGroups([opened("a.png", "image/png"), opened("b.jpg", "image/jpeg"), opened("c.zip", "application/zip")]);
    expect(groups.map((group) => group.title)).toEqual(["For all 2 files", "JPEG image · b.jpg"]);
    expect(groups[0]!.tools[0]!.name).toBe("Image Compressor");
    expect(groups[0]!.tools.map((tool) => tool.name)).toContain("JPG to PDF");
    expect(groups[0]!.files.map((file) => file.name)).toEqual(["a.png", "b.jpg"]);
    expect(groups[1]!.tools.map((tool) => tool.name)).toEqual(["EXIF Viewer"]);
    expect(groups[1]!.files.map((file) => file.name)).toEqual(["b.jpg"]);

    // With a PDF beside them, the pictures still share their tools, apart from the PDF's.
    const mixed = toolGroups([opened("a.png", "image/png"), opened("b.jpg", "image/jpeg"), opened("c.pdf", "application/pdf")]);
    expect(mixed.map((group) => [group.title, group.tools[0]!.name])).toEqual([
      ["For a.png and b.jpg", "Image Compressor"],
      ["JPEG image · b.jpg", "EXIF Viewer"],
      ["PDF document · c.pdf", "Merge PDF"],
    ]);
  });

  it("gives files of kinds with no tool in common a group per kind, and marks single-file tools", () => {
    const groups = toolGroups([
      opened("one.pdf", "application/pdf"),
      opened("photo.png", "image/png"),
      opened("two.pdf", "application/pdf"),
    ]);
    expect(groups.map((group) => group.title)).toEqual(["PDF document · one.pdf and two.pdf", "PNG image · photo.png"]);
    expect(groups[0]!.files.map((file) => file.name)).toEqual(["one.pdf", "two.pdf"]);
    const [merge, split] = groups[0]!.tools;
    expect([merge!.takesAll, split!.takesAll]).toEqual([true, false]);
    expect(groups[1]!.tools.every((tool) => tool.takesAll)).toBe(true);
  });

  it("names only tool pages that exist, with their routes", () => {
    const builtRoutes = new Set(toolRoutes.filter((tool) => tool.page !== undefined).map((tool) => tool.route));
    for (const kind of Object.keys(toolsByKind) as FileKind[]) {
      const file = opened(`file.${kind}`, "");
      const stubbed: OpenedFile = { ...file, kind } as OpenedFile;
      for (const group of toolGroups([stubbed])) {
        for (const tool of group.tools) expect(builtRoutes, `${kind}: ${tool.route}`).toContain(tool.route);
      }
    }
  });
});

describe("opened files shown in the chooser", () => {
  it.each([
    [0, "0 bytes"],
    [1, "1 byte"],
    [1536, "1.5 KB"],
    [5 * 1024 * 1024, "5.0 MB"],
    [2 * 1024 * 1024 * 1024, "2.00 GB"],
  ])("writes %i bytes as %s", (bytes, text) => {
    expect(sizeText(bytes)).toBe(text);
  });

  it("reads the window's index: files, the window's own errors, empty files and entries it cannot use", () => {
    const files = parseBatchIndex({
      files: [
        { name: "report one.pdf", size: 1200, type: "application/pdf", url: "/__opened/3/0" },
        { name: "gone.pdf", error: "No such file" },
        { name: "empty.txt", size: 0, type: "text/plain", url: "/__opened/3/2" },
        { name: "elsewhere.pdf", size: 10, type: "application/pdf", url: "https://example.com/x.pdf" },
        "not an entry",
      ],
    });
    expect(files).toEqual([
      { name: "report one.pdf", size: 1200, type: "application/pdf", kind: "pdf", source: { url: "/__opened/3/0" } },
      { name: "gone.pdf", error: "No such file" },
      { name: "empty.txt", error: EMPTY_FILE_MESSAGE },
      { name: "elsewhere.pdf", error: "This file cannot be opened." },
      { name: "(unnamed file)", error: "This file cannot be opened." },
    ]);
    expect(parseBatchIndex({ nothing: [] })).toBeUndefined();
    expect(parseBatchIndex(null)).toBeUndefined();
  });

  it("treats a dropped empty file as one that cannot be opened", () => {
    expect(openedFromFile(new File([], "blank.pdf", { type: "application/pdf" }))).toEqual({ name: "blank.pdf", error: EMPTY_FILE_MESSAGE });
  });

  it.each([
    ["?batch=1", 1],
    ["?batch=42&x=1", 42],
    ["", undefined],
    ["?batch=0", undefined],
    ["?batch=-1", undefined],
    ["?batch=1e3", undefined],
    ["?batch=../1", undefined],
  ])("reads the batch of %j as %s", (search, batch) => {
    expect(batchOf(search)).toBe(batch);
  });
});

describe("a drop zone's accept list", () => {
  it.each([
    ["report.pdf", "application/pdf", "application/pdf", true],
    ["photo.png", "image/png", "image/*", true],
    ["photo.png", "image/png", "image/jpeg, image/jpg, image/png", true],
    ["IMG.HEIC", "image/heic", ".heic,.heif,image/heic,image/heif", true],
    ["IMG.HEIC", "", ".heic,.heif", true],
    ["clip.mov", "video/quicktime", "video/*", true],
    ["report.pdf", "application/pdf", "image/*", false],
    ["photo.png", "image/png", ".svg,image/svg+xml", false],
    ["anything.bin", "", undefined, true],
    ["anything.bin", "", "", true],
  ])("%s typed %j against %j: %s", (name, type, accept, expected) => {
    expect(matchesAccept({ name, type }, accept)).toBe(expected);
  });
});
