import { existsSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, posix } from "node:path";
import { licenceListPath, type BundledPackage, type LicenceList } from "../layout/about/licenceList";
import { engines, type Engine } from "../tools/kits/engineManifest";

/**
 * The list of every npm package whose code or data can end up in the export: the production
 * dependency tree of the lock file, with each package's version, declared licence and the licence
 * text found in its installed folder. Written into the export for the About page, and as the
 * Debian package's machine-readable copyright file.
 */

interface LockEntry {
  readonly version?: string;
  readonly dev?: boolean;
  readonly devOptional?: boolean;
  readonly optional?: boolean;
  readonly link?: boolean;
  readonly os?: readonly string[];
  readonly cpu?: readonly string[];
}

interface PackageManifest {
  readonly name?: string;
  readonly version?: string;
  readonly license?: string | { readonly type?: string };
  readonly licenses?: readonly { readonly type?: string }[];
  readonly author?: string | { readonly name?: string };
  readonly main?: string;
  readonly module?: string;
  readonly exports?: unknown;
  readonly browser?: unknown;
  readonly types?: string;
  readonly typings?: string;
  readonly napi?: unknown;
  readonly gypfile?: boolean;
}

/** Notices of our own for engines whose package ships no licence file (paths relative to the site folder). */
const notices: Readonly<Record<string, { readonly file: (version: string) => string; readonly copyright: string }>> = {
  "@ffmpeg/core": {
    file: (version) => `public/engines/ffmpeg-core-${version}/COPYING`,
    copyright: "The FFmpeg developers; the WebAssembly build: Jerome Wu <jeromewus@gmail.com>",
  },
};

// "LICENSE", "LICENCE.md", "COPYING", "LICENSE_FOXIT", and a bundle's "worker.min.js.LICENSE.txt".
const licenceFileName = /^(licen[cs]e|copying|unlicense)([-._].*)?$|\.licen[cs]e\.txt$/i;

const mitBody = `Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE.`;

/** The package name a path below node_modules starts with ("@scope/name/..." or "name/..."). */
export function packageNameOf(pathBelowNodeModules: string): string {
  const parts = pathBelowNodeModules.split("/");
  return (parts[0]?.startsWith("@") ? parts.slice(0, 2) : parts.slice(0, 1)).join("/");
}

/** For each engine package, the folders (below the package) its copied files and folders come from. */
function engineSourceFolders(): Map<string, Set<string>> {
  const folders = new Map<string, Set<string>>();
  const add = (name: string, folder: string) => {
    const set = folders.get(name) ?? new Set<string>();
    set.add(folder === "." ? "" : folder);
    folders.set(name, set);
  };
  for (const engine of Object.values<Engine>(engines)) {
    for (const file of Object.values(engine.files)) {
      const name = packageNameOf(file.from);
      add(name, posix.dirname(file.from.slice(name.length + 1)));
    }
    for (const source of Object.values(engine.folders ?? {})) {
      const name = packageNameOf(source);
      add(name, source.slice(name.length + 1));
    }
  }
  return folders;
}

function declaredLicence(manifest: PackageManifest): string {
  if (typeof manifest.license === "string") return manifest.license;
  if (manifest.license?.type) return manifest.license.type;
  const types = (manifest.licenses ?? []).map((licence) => licence.type).filter((type): type is string => !!type);
  return types.length > 1 ? types.join(" OR ") : (types[0] ?? "UNKNOWN");
}

function authorOf(manifest: PackageManifest): string | undefined {
  return typeof manifest.author === "string" ? manifest.author : manifest.author?.name;
}

/** Packages that hold only type declarations, or a native add-on for Node, never reach a page. */
function neverBundled(entry: LockEntry, manifest: PackageManifest): boolean {
  if (entry.os || entry.cpu || manifest.napi !== undefined || manifest.gypfile) return true;
  if (manifest.name?.startsWith("@types/")) return true;
  const hasCode = manifest.main ?? manifest.module ?? manifest.exports ?? manifest.browser;
  return hasCode === undefined && (manifest.types ?? manifest.typings) !== undefined;
}

function licenceFilesIn(folder: string): string[] {
  if (!existsSync(folder)) return [];
  return readdirSync(folder, { withFileTypes: true })
    .filter((entry) => entry.isFile() && licenceFileName.test(entry.name))
    .map((entry) => entry.name)
    .sort();
}

/** The "License" section of a README, up to the next heading of the same or a higher level. */
export function readmeLicenceSection(readme: string): string | undefined {
  const lines = readme.split(/\r?\n/);
  for (let index = 0; index < lines.length; index++) {
    const line = lines[index] ?? "";
    const hashHeading = /^(#{1,6})\s*licen[cs]e\s*$/i.exec(line);
    const underlined = /^licen[cs]e\s*$/i.test(line) && /^[-=]{3,}\s*$/.test(lines[index + 1] ?? "");
    if (!hashHeading && !underlined) continue;
    const level = hashHeading?.[1]?.length ?? (lines[index + 1]?.startsWith("=") ? 1 : 2);
    const body: string[] = [];
    for (let next = index + (underlined ? 2 : 1); next < lines.length; next++) {
      const text = lines[next] ?? "";
      const heading = /^(#{1,6})\s/.exec(text);
      if (heading && (heading[1]?.length ?? 0) <= level) break;
      if (/^[-=]{3,}\s*$/.test(lines[next + 1] ?? "") && text.trim() !== "") break;
      body.push(text);
    }
    const section = body.join("\n").trim();
    return section === "" ? undefined : section;
  }
  return undefined;
}

/** Copyright lines of a licence text, leaving out the licence's own ("Free Software Foundation") and template lines. */
export function copyrightLines(text: string): string[] {
  const found: string[] = [];
  for (const raw of text.split(/\r?\n/)) {
    const line = raw.trim().replace(/^(\/\/|\*|#)\s*/, "");
    const isCopyright = /^copyright\b.*(\d{4}|\(c\)|©)/i.test(line) || /^(\(c\)|©)\s*\d{4}/i.test(line);
    if (!isCopyright) continue;
    if (/free software foundation|\[yyyy\]|<year>|\[name of|copyright notice|copyright holder/i.test(line)) continue;
    if (!found.includes(line)) found.push(line);
  }
  return found;
}

interface FoundText {
  readonly text: string;
  readonly source: string;
}

function findLicenceText(
  siteDirectory: string,
  folder: string,
  manifest: PackageManifest,
  name: string,
  version: string,
  engineFolders: ReadonlySet<string> | undefined,
): FoundText | undefined {
  const notice = notices[name]?.file(version);
  if (notice) {
    const file = join(siteDirectory, notice);
    if (!existsSync(file)) throw new Error(`The licence notice ${notice} for ${name} ${version} is missing`);
    return { text: readFileSync(file, "utf8").trim(), source: notice };
  }
  // The package root first, then the folders an engine's files are copied from (pdf.js keeps the
  // licences of its fonts and decoders there, libheif the one covering libde265); each text once.
  const texts: string[] = [];
  const sources: string[] = [];
  for (const below of ["", ...[...(engineFolders ?? [])].filter((folder) => folder !== "")]) {
    for (const file of licenceFilesIn(join(siteDirectory, folder, below))) {
      const text = readFileSync(join(siteDirectory, folder, below, file), "utf8").trim();
      if (text === "" || texts.includes(text)) continue;
      texts.push(text);
      sources.push(posix.join(below, file));
    }
  }
  if (texts.length > 0) return { text: texts.join("\n\n"), source: sources.join(", ") };
  const readme = readdirSync(join(siteDirectory, folder)).find((file) => /^readme(\.md|\.markdown|\.txt)?$/i.test(file));
  const section = readme && readmeLicenceSection(readFileSync(join(siteDirectory, folder, readme), "utf8"));
  if (section && section.length > 200) return { text: section, source: `${readme} (its licence section)` };
  if (declaredLicence(manifest) === "MIT") {
    const holder = authorOf(manifest) || `the ${name} authors`;
    const text = `MIT License\n\nCopyright (c) ${holder}\n\n${mitBody}`;
    return { text, source: "package.json (the package declares MIT and ships no licence file; the standard text)" };
  }
  if (section) return { text: section, source: `${readme} (its licence section)` };
  return undefined;
}

/** The application's version, as the shell prints it with --version. */
export function applicationVersion(appConfigSource: string): string {
  const match = /\.version\s*=\s*"([^"]+)"/.exec(appConfigSource);
  if (!match?.[1]) throw new Error("No version found in the shell's configuration");
  return match[1];
}

export function collectLicences(options: { siteDirectory: string; appConfigFile: string }): LicenceList {
  const lock = JSON.parse(readFileSync(join(options.siteDirectory, "package-lock.json"), "utf8")) as {
    packages: Record<string, LockEntry>;
  };
  const engineFolders = engineSourceFolders();
  const packages: BundledPackage[] = [];
  const missingText: string[] = [];
  for (const [folder, entry] of Object.entries(lock.packages)) {
    if (folder === "" || entry.dev || entry.devOptional || entry.link) continue;
    const manifestFile = join(options.siteDirectory, folder, "package.json");
    if (!existsSync(manifestFile)) {
      if (entry.optional) continue;
      throw new Error(`${folder} is in the lock file but not installed: run npm ci`);
    }
    const manifest = JSON.parse(readFileSync(manifestFile, "utf8")) as PackageManifest;
    if (neverBundled(entry, manifest)) continue;
    const name = manifest.name ?? packageNameOf(folder.slice(folder.lastIndexOf("node_modules/") + "node_modules/".length));
    const version = manifest.version ?? entry.version ?? "";
    const isTopLevelEngine = engineFolders.has(name) && folder === `node_modules/${name}`;
    const found = findLicenceText(options.siteDirectory, folder, manifest, name, version, isTopLevelEngine ? engineFolders.get(name) : undefined);
    if (!found) {
      missingText.push(`${name} ${version}`);
      continue;
    }
    const copyright = copyrightLines(found.text);
    packages.push({
      name,
      version,
      licence: declaredLicence(manifest),
      kind: isTopLevelEngine ? "engine" : "library",
      copyright: notices[name]?.copyright ?? (copyright.length > 0 ? copyright.join("\n") : authorOf(manifest) || `The ${name} authors`),
      text: found.text,
      textSource: found.source,
      folder,
    });
  }
  if (missingText.length > 0) throw new Error(`No licence text found for: ${missingText.join(", ")}`);
  packages.sort((a, b) => (a.kind === b.kind ? a.name.localeCompare(b.name) || a.version.localeCompare(b.version) : a.kind === "engine" ? -1 : 1));
  return {
    application: { name: "PocketBench", version: applicationVersion(readFileSync(options.appConfigFile, "utf8")) },
    packages,
  };
}

/** An SPDX expression as a Debian copyright "License" short name: "(MIT OR Apache-2.0)" becomes "MIT or Apache-2.0". */
export function debianLicenceName(spdx: string): string {
  const name = spdx
    .replace(/^\((.*)\)$/, "$1")
    .replace(/\s+OR\s+/g, " or ")
    .replace(/\s+AND\s+/g, " and ")
    .replace(/\bSEE LICENSE IN\s+\S+/gi, "custom");
  return name.replace(/[()]/g, "");
}

interface CommonLicence {
  /** The file below /usr/share/common-licenses. */
  readonly file: string;
  readonly title: string;
  readonly start: RegExp;
  /** Where the licence ends, counting the "How to Apply These Terms" appendix of the GPL. */
  readonly end: RegExp;
}

// Debian ships these texts once in /usr/share/common-licenses, and a copyright file that repeats them
// in full is an error to lintian: the copyright file points there instead.
const commonLicences: readonly CommonLicence[] = [
  {
    file: "Apache-2.0",
    title: "the Apache License, Version 2.0",
    start: /^[ \t]*Apache License[ \t]*\r?\n[ \t]*Version 2\.0, January 2004/m,
    end: /END OF TERMS AND CONDITIONS[^\n]*/,
  },
  {
    file: "GPL-2",
    title: "the GNU General Public License, version 2",
    start: /^[ \t]*GNU GENERAL PUBLIC LICENSE[ \t]*\r?\n[ \t]*Version 2, June 1991/m,
    end: /END OF TERMS AND CONDITIONS[^\n]*(\s*How to Apply These Terms[\s\S]*?instead of this License\.)?/,
  },
  {
    file: "GPL-3",
    title: "the GNU General Public License, version 3",
    start: /^[ \t]*GNU GENERAL PUBLIC LICENSE[ \t]*\r?\n[ \t]*Version 3, 29 June 2007/m,
    end: /END OF TERMS AND CONDITIONS[^\n]*(\s*How to Apply These Terms[\s\S]*?why-not-lgpl\.html>?\.)?/,
  },
];

/** A licence text with each full copy of a licence Debian ships replaced by a pointer to Debian's copy. */
export function withCommonLicencesReferenced(text: string): string {
  let result = text;
  for (const licence of commonLicences) {
    for (;;) {
      const start = licence.start.exec(result);
      if (!start) break;
      const end = licence.end.exec(result.slice(start.index));
      if (!end) break;
      const pointer = `On Debian systems, the complete text of ${licence.title} can be found in /usr/share/common-licenses/${licence.file}.`;
      result = result.slice(0, start.index) + pointer + result.slice(start.index + end.index + end[0].length);
    }
  }
  return result;
}

function continuation(text: string): string {
  return text
    .replace(/\r\n?/g, "\n")
    .split("\n")
    .map((line) => (line.trim() === "" ? " ." : ` ${line.replace(/\s+$/, "")}`))
    .join("\n");
}

/** The Debian machine-readable copyright file: the application first, then one paragraph per bundled package. */
export function debianCopyright(list: LicenceList): string {
  const paragraphs = [
    [
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
      `Upstream-Name: ${list.application.name}`,
      `Comment: ${list.application.name} ${list.application.version} bundles the libraries and engines listed below`,
      " into its executable; each keeps its own licence, given in full in its paragraph.",
    ].join("\n"),
    [
      "Files: *",
      `Copyright: The ${list.application.name} developers`,
      `License: ${list.application.name}`,
      continuation(
        `No licence for ${list.application.name}'s own code has been published yet. The bundled libraries and\nengines listed below are under their own licences.`,
      ),
    ].join("\n"),
    ...list.packages.map((entry) =>
      [
        `Files: site/${entry.folder}/*`,
        `Copyright:${continuation(entry.copyright).replace(/^ /, " ")}`,
        `License: ${debianLicenceName(entry.licence)}`,
        continuation(withCommonLicencesReferenced(entry.text)),
        `Comment: ${entry.name} ${entry.version} (${entry.kind}); licence text from ${entry.textSource}`,
      ].join("\n"),
    ),
  ];
  return `${paragraphs.join("\n\n")}\n`;
}

export const licenceListFile = licenceListPath.replace(/^\//, "");
export const debianCopyrightFile = "copyright";

/** Writes "licences.json" into the export folder and the Debian "copyright" file into the build folder. */
export function writeLicenceFiles(options: { siteDirectory: string; buildDirectory: string; appConfigFile: string }): LicenceList {
  const list = collectLicences(options);
  writeFileSync(join(options.buildDirectory, "export", licenceListFile), JSON.stringify(list));
  writeFileSync(join(options.buildDirectory, debianCopyrightFile), debianCopyright(list));
  return list;
}

/** The shell's configuration, which holds the version, beside the site folder. */
export const appConfigFileFor = (siteDirectory: string) => join(siteDirectory, "..", "shell", "src", "app_config.hpp");
