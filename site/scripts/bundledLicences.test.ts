import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import {
  appConfigFileFor,
  applicationVersion,
  collectLicences,
  copyrightLines,
  debianCopyright,
  debianLicenceName,
  readmeLicenceSection,
  withCommonLicencesReferenced,
} from "./bundledLicences";

let site: string;

function write(path: string, text: string) {
  const file = join(site, path);
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, text);
}

function install(folder: string, manifest: object, files: Record<string, string> = {}) {
  write(`${folder}/package.json`, JSON.stringify(manifest));
  for (const [name, text] of Object.entries(files)) write(`${folder}/${name}`, text);
}

function writeLock(packages: Record<string, object>) {
  write("package-lock.json", JSON.stringify({ packages: { "": { name: "site" }, ...packages } }));
}

const collect = () => collectLicences({ siteDirectory: site, appConfigFile: join(site, "app_config.hpp") });

beforeEach(() => {
  site = mkdtempSync(join(tmpdir(), "licences-"));
  write("app_config.hpp", '    .product_name = "PocketBench",\n    .version = "2.3.4",\n');
});
afterEach(() => rmSync(site, { recursive: true, force: true }));

describe("collecting the bundled packages", () => {
  it("lists the production tree with each package's text, leaving out dev, type-only, native and uninstalled optional packages", () => {
    writeLock({
      "node_modules/left": { version: "1.0.0" },
      "node_modules/left/node_modules/inner": { version: "0.1.0" },
      "node_modules/tool": { version: "9.0.0", dev: true },
      "node_modules/@types/thing": { version: "1.0.0" },
      "node_modules/only-types": { version: "1.0.0" },
      "node_modules/native-linux-x64": { version: "1.0.0", optional: true, os: ["linux"], cpu: ["x64"] },
      "node_modules/not-installed": { version: "1.0.0", optional: true },
      "node_modules/readme-only": { version: "3.0.0" },
      "node_modules/bare-mit": { version: "4.0.0" },
    });
    install("node_modules/left", { name: "left", version: "1.0.0", license: "MIT", main: "index.js" }, {
      LICENSE: "MIT License\n\nCopyright (c) 2020 Left Author\n\nPermission is hereby granted...",
      "LICENSE-MPL": "Mozilla Public License Version 2.0",
    });
    install("node_modules/left/node_modules/inner", { name: "inner", version: "0.1.0", license: { type: "ISC" } }, { "licence.md": "ISC text" });
    install("node_modules/tool", { name: "tool", version: "9.0.0", license: "MIT" }, { LICENSE: "tool" });
    install("node_modules/@types/thing", { name: "@types/thing", version: "1.0.0", license: "MIT" }, { LICENSE: "types" });
    install("node_modules/only-types", { name: "only-types", version: "1.0.0", license: "MIT", types: "index.d.ts" }, { LICENSE: "t" });
    install("node_modules/native-linux-x64", { name: "native-linux-x64", version: "1.0.0", license: "MIT" }, { LICENSE: "n" });
    install("node_modules/readme-only", { name: "readme-only", version: "3.0.0", license: "BSD-2-Clause" }, {
      "README.md": `# readme-only\n\nUsage.\n\n## License\n\nBSD 2-Clause\n\nCopyright (c) 2019 Reader\n\n${"Redistribution and use... ".repeat(10)}\n\n## Changes\n\nnone`,
    });
    install("node_modules/bare-mit", { name: "bare-mit", version: "4.0.0", license: "MIT", author: { name: "Bare Author" } });

    const list = collect();
    expect(list.application).toEqual({ name: "PocketBench", version: "2.3.4" });
    expect(list.packages.map((entry) => `${entry.name} ${entry.version} ${entry.licence} ${entry.kind}`)).toEqual([
      "bare-mit 4.0.0 MIT library",
      "inner 0.1.0 ISC library",
      "left 1.0.0 MIT library",
      "readme-only 3.0.0 BSD-2-Clause library",
    ]);
    const [bare, inner, left, readmeOnly] = list.packages;
    expect(left?.text).toBe("MIT License\n\nCopyright (c) 2020 Left Author\n\nPermission is hereby granted...\n\nMozilla Public License Version 2.0");
    expect(left?.copyright).toBe("Copyright (c) 2020 Left Author");
    expect(inner).toMatchObject({ text: "ISC text", folder: "node_modules/left/node_modules/inner", copyright: "The inner authors" });
    expect(readmeOnly?.text).toMatch(/^BSD 2-Clause\n\nCopyright \(c\) 2019 Reader\n\nRedistribution/);
    expect(readmeOnly?.text).not.toContain("Changes");
    expect(bare?.text).toMatch(/^MIT License\n\nCopyright \(c\) Bare Author\n\nPermission is hereby granted, free of charge/);
    expect(bare?.textSource).toMatch(/ships no licence file/);
  });

  it("marks engine packages, puts them first and adds the licences beside their copied files", () => {
    writeLock({ "node_modules/aaa": { version: "1.0.0" }, "node_modules/libheif-js": { version: "1.23.5" } });
    install("node_modules/aaa", { name: "aaa", version: "1.0.0", license: "MIT", main: "a.js" }, { LICENSE: "aaa" });
    install("node_modules/libheif-js", { name: "libheif-js", version: "1.23.5", license: "LGPL-3.0" }, {
      LICENSE: "GNU LESSER GENERAL PUBLIC LICENSE",
      "libheif-wasm/LICENSE": "libde265 and libheif: GNU LESSER GENERAL PUBLIC LICENSE, full",
    });
    const [engine, library] = collect().packages;
    expect(engine).toMatchObject({ name: "libheif-js", kind: "engine", textSource: "LICENSE, libheif-wasm/LICENSE" });
    expect(engine?.text).toBe("GNU LESSER GENERAL PUBLIC LICENSE\n\nlibde265 and libheif: GNU LESSER GENERAL PUBLIC LICENSE, full");
    expect(library?.name).toBe("aaa");
  });

  it("fails the build for a package with no licence text, or one missing from node_modules", () => {
    writeLock({ "node_modules/mystery": { version: "1.0.0" } });
    install("node_modules/mystery", { name: "mystery", version: "1.0.0", license: "Custom" });
    expect(collect).toThrow("No licence text found for: mystery 1.0.0");
    writeLock({ "node_modules/absent": { version: "1.0.0" } });
    expect(collect).toThrow(/absent is in the lock file but not installed/);
  });
});

describe("the pieces of a licence", () => {
  it.each([
    ["Copyright (c) 2020 Someone\nPermission...", ["Copyright (c) 2020 Someone"]],
    [" * Copyright 2016, Jake\n * (c) 2010-2025 James Hall", ["Copyright 2016, Jake", "(c) 2010-2025 James Hall"]],
    ["Copyright (C) 2007 Free Software Foundation, Inc.\n(c) You must retain, in the Source form", []],
    ["Copyright [yyyy] [name of copyright owner]\nthe above copyright notice", []],
    ["Copyright (c) Meta Platforms, Inc.\nCopyright (c) Meta Platforms, Inc.", ["Copyright (c) Meta Platforms, Inc."]],
  ])("finds the copyright lines of %j", (text, lines) => {
    expect(copyrightLines(text)).toEqual(lines);
  });

  it.each([
    ["MIT", "MIT"],
    ["(MPL-2.0 OR Apache-2.0)", "MPL-2.0 or Apache-2.0"],
    ["(MIT AND Zlib)", "MIT and Zlib"],
    ["MIT OR SEE LICENSE IN FEEL-FREE.md", "MIT or custom"],
  ])("names the SPDX expression %s as %s for Debian", (spdx, name) => {
    expect(debianLicenceName(spdx)).toBe(name);
  });

  it("reads a README's licence section under either heading style", () => {
    expect(readmeLicenceSection("Intro\n\nLicense\n-------\n\nCC0 for all.\n\nMore\n----\nx")).toBe("CC0 for all.");
    expect(readmeLicenceSection("# X\n### Licence\nMIT\n#### Sub\nstill\n## Next\nno")).toBe("MIT\n#### Sub\nstill");
    expect(readmeLicenceSection("# X\nno licence here")).toBeUndefined();
  });

  it("points to Debian's copy of the Apache licence and the GPL instead of repeating them, keeping the text around them", () => {
    const apache = "                Apache License\n           Version 2.0, January 2004\n\nTERMS AND CONDITIONS FOR USE...\n\n   END OF TERMS AND CONDITIONS\n\n   APPENDIX: boilerplate";
    const gpl2 = "GNU GENERAL PUBLIC LICENSE\n   Version 2, June 1991\nterms\n END OF TERMS AND CONDITIONS\n\n  How to Apply These Terms to Your New Programs\n...\nPublic License instead of this License.";
    const gpl3 = "   GNU GENERAL PUBLIC LICENSE\n   Version 3, 29 June 2007\nterms\nEND OF TERMS AND CONDITIONS\n How to Apply These Terms\n<http://www.gnu.org/philosophy/why-not-lgpl.html>.";
    expect(withCommonLicencesReferenced(`Notice first.\n\n${apache}`)).toBe(
      "Notice first.\n\nOn Debian systems, the complete text of the Apache License, Version 2.0 can be found in /usr/share/common-licenses/Apache-2.0.\n\n   APPENDIX: boilerplate",
    );
    expect(withCommonLicencesReferenced(`LGPL\n---\n${gpl3}\n---\nMIT License\n\n${gpl2}`)).toBe(
      "LGPL\n---\nOn Debian systems, the complete text of the GNU General Public License, version 3 can be found in /usr/share/common-licenses/GPL-3.\n---\nMIT License\n\n" +
        "On Debian systems, the complete text of the GNU General Public License, version 2 can be found in /usr/share/common-licenses/GPL-2.",
    );
    // A licence that only names the GPL, or a copy cut short, stays as it is.
    for (const text of ["Licensed under the GNU GENERAL PUBLIC LICENSE\n Version 2, June 1991.", "GNU GENERAL PUBLIC LICENSE\n Version 2, June 1991\n (the first part only)"]) {
      expect(withCommonLicencesReferenced(text)).toBe(text);
    }
  });

  it("reads the version the shell prints", () => {
    expect(applicationVersion('  .identifier = "x",\n  .version = "0.1.0",')).toBe("0.1.0");
    expect(() => applicationVersion("nothing")).toThrow();
    expect(appConfigFileFor("/repo/site")).toBe("/repo/shell/src/app_config.hpp");
  });
});

it("writes a Debian copyright file with one paragraph per package and the texts as continuation lines", () => {
  const text = debianCopyright({
    application: { name: "PocketBench", version: "1.0.0" },
    packages: [
      {
        name: "@ffmpeg/core",
        version: "0.12.9",
        licence: "GPL-2.0-or-later",
        kind: "engine",
        copyright: "Copyright (c) 2000 A\nCopyright (c) 2001 B",
        text: "GNU GENERAL PUBLIC LICENSE\n\n  Version 2   \r\nend",
        textSource: "COPYING",
        folder: "node_modules/@ffmpeg/core",
      },
    ],
  });
  const paragraphs = text.trimEnd().split("\n\n");
  expect(paragraphs).toHaveLength(3);
  expect(paragraphs[0]).toMatch(/^Format: https:\/\/www\.debian\.org\/doc\/packaging-manuals\/copyright-format\/1\.0\/\nUpstream-Name: PocketBench\n/);
  expect(paragraphs[1]).toMatch(/^Files: \*\nCopyright: The PocketBench developers\nLicense: PocketBench\n /);
  expect(paragraphs[2]).toBe(
    [
      "Files: site/node_modules/@ffmpeg/core/*",
      "Copyright: Copyright (c) 2000 A",
      " Copyright (c) 2001 B",
      "License: GPL-2.0-or-later",
      " GNU GENERAL PUBLIC LICENSE",
      " .",
      "   Version 2",
      " end",
      "Comment: @ffmpeg/core 0.12.9 (engine); licence text from COPYING",
    ].join("\n"),
  );
});

it("lists the real bundle: the FFmpeg core under the GPL, libheif under the LGPL, React under MIT", () => {
  const siteDirectory = join(import.meta.dirname, "..");
  const list = collectLicences({ siteDirectory, appConfigFile: appConfigFileFor(siteDirectory) });
  const find = (name: string) => list.packages.find((entry) => entry.name === name);
  expect(find("@ffmpeg/core")).toMatchObject({ kind: "engine", licence: "GPL-2.0-or-later" });
  expect(find("@ffmpeg/core")?.text).toContain("GNU GENERAL PUBLIC LICENSE");
  expect(find("libheif-js")).toMatchObject({ kind: "engine", licence: "LGPL-3.0" });
  expect(find("libheif-js")?.text).toContain("GNU LESSER GENERAL PUBLIC LICENSE");
  expect(find("tesseract.js-core")).toMatchObject({ kind: "engine", licence: "Apache-2.0" });
  expect(find("react")).toMatchObject({ kind: "library", licence: "MIT" });
  expect(find("vite")).toBeUndefined();
  expect(list.packages.every((entry) => entry.text.length > 100)).toBe(true);

  // What lintian takes for a full GPL or Apache licence in a copyright file (an error).
  const copyright = debianCopyright(list);
  expect(copyright).toContain("/usr/share/common-licenses/GPL-2");
  expect(copyright).not.toMatch(/\bGNU GENERAL PUBLIC LICENSE\s*TERMS AND CONDITIONS FOR COPYING,\s*DISTRIBUTION AND MODIFICATION\b/);
  expect(/\bGNU GENERAL PUBLIC LICENSE\s*Version 3/.test(copyright) && /\bTERMS AND CONDITIONS\s/.test(copyright)).toBe(false);
  expect(/\bApache License\s+Version 2\.0,/.test(copyright) && /TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION/.test(copyright)).toBe(false);
});
