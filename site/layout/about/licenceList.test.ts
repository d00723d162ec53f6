import { describe, expect, it } from "vitest";
import { groupByKind, licenceCounts, parseLicenceList, type BundledPackage } from "./licenceList";

function entry(name: string, licence: string, kind: BundledPackage["kind"] = "library"): BundledPackage {
  return { name, version: "1.0.0", licence, kind, copyright: "Copyright (c) A", text: "text", textSource: "LICENSE", folder: `node_modules/${name}` };
}

describe("the licence list", () => {
  const list = { application: { name: "PocketBench", version: "0.1.0" }, packages: [entry("@ffmpeg/core", "GPL-2.0-or-later", "engine"), entry("react", "MIT")] };

  it("reads the list the build writes", () => {
    expect(parseLicenceList(JSON.parse(JSON.stringify(list)))).toEqual(list);
  });

  it.each([
    [null, "not an object"],
    [{ packages: [] }, "no application version"],
    [{ application: { name: "PocketBench", version: 1 }, packages: [] }, "no application version"],
    [{ application: list.application, packages: "none" }, "unreadable entry"],
    [{ application: list.application, packages: [{ ...entry("x", "MIT"), kind: "plugin" }] }, "unreadable entry"],
    [{ application: list.application, packages: [{ ...entry("x", "MIT"), text: undefined }] }, "unreadable entry"],
  ])("refuses %j", (json, message) => {
    expect(() => parseLicenceList(json)).toThrow(message);
  });

  it("splits engines from libraries and counts the licences, most used first", () => {
    const packages = [entry("a", "MIT"), entry("core", "GPL-2.0-or-later", "engine"), entry("b", "Apache-2.0"), entry("c", "MIT")];
    const groups = groupByKind(packages);
    expect(groups.engines.map((item) => item.name)).toEqual(["core"]);
    expect(groups.libraries.map((item) => item.name)).toEqual(["a", "b", "c"]);
    expect(licenceCounts(packages)).toEqual([
      { licence: "MIT", count: 2 },
      { licence: "Apache-2.0", count: 1 },
      { licence: "GPL-2.0-or-later", count: 1 },
    ]);
  });
});
