import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, relative } from "node:path";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { writeExportFolder } from "./writeExportFolder";

let buildDirectory: string;

function writeClientFile(path: string, text = path) {
  const file = join(buildDirectory, "client", path);
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, text);
}

function exportedFiles(): string[] {
  const exportDirectory = join(buildDirectory, "export");
  return readdirSync(exportDirectory, { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile())
    .map((entry) => relative(exportDirectory, join(entry.parentPath, entry.name)))
    .sort();
}

beforeEach(() => {
  buildDirectory = mkdtempSync(join(tmpdir(), "export-folder-"));
  writeClientFile("index.html", "home");
  writeClientFile("404/index.html", "not found");
  writeClientFile("text-tools/index.html", "category");
  writeClientFile("text-tools/case-converter/index.html", "tool");
  writeClientFile("__spa-fallback.html");
  writeClientFile("assets/entry.client-abc.js");
  writeClientFile("icon.png");
});

afterEach(() => rmSync(buildDirectory, { recursive: true, force: true }));

describe("writeExportFolder", () => {
  it("moves each page to <path>.html and keeps assets and public files", () => {
    writeExportFolder({ buildDirectory, expectedPaths: ["/", "/text-tools", "/text-tools/case-converter", "/404"] });
    expect(exportedFiles()).toEqual([
      "404.html",
      "assets/entry.client-abc.js",
      "icon.png",
      "index.html",
      "text-tools.html",
      "text-tools/case-converter.html",
    ]);
    expect(readFileSync(join(buildDirectory, "export", "text-tools/case-converter.html"), "utf8")).toBe("tool");
    expect(existsSync(join(buildDirectory, "client"))).toBe(false);
  });

  it("names every pre-rendered page that the build did not write", () => {
    expect(() =>
      writeExportFolder({ buildDirectory, expectedPaths: ["/", "/text-tools", "/search", "/files/vtt-to-srt"] }),
    ).toThrow("Pages missing from the build: /search, /files/vtt-to-srt");
  });
});
