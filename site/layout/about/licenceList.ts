/**
 * The list of bundled libraries and engines the build writes into the export ("/licences.json"),
 * and what the About page makes of it.
 */

export interface BundledPackage {
  readonly name: string;
  readonly version: string;
  /** The licence as the package declares it (an SPDX expression). */
  readonly licence: string;
  /** "engine": its files are copied into the export as they are; "library": bundled by the build. */
  readonly kind: "engine" | "library";
  /** Copyright lines found in the licence text, or the package's author. */
  readonly copyright: string;
  readonly text: string;
  /** Where the text was taken from, relative to the package folder (or the site folder for a notice of our own). */
  readonly textSource: string;
  /** The package's folder, relative to the site folder. */
  readonly folder: string;
}

export interface LicenceList {
  readonly application: { readonly name: string; readonly version: string };
  readonly packages: readonly BundledPackage[];
}

export const licenceListPath = "/licences.json";

const isText = (value: unknown): value is string => typeof value === "string";

function isBundledPackage(value: unknown): value is BundledPackage {
  if (typeof value !== "object" || value === null) return false;
  const entry = value as Record<string, unknown>;
  return (
    isText(entry.name) &&
    isText(entry.version) &&
    isText(entry.licence) &&
    (entry.kind === "engine" || entry.kind === "library") &&
    isText(entry.copyright) &&
    isText(entry.text) &&
    isText(entry.textSource) &&
    isText(entry.folder)
  );
}

/** The list from the JSON the build wrote; throws on anything else. */
export function parseLicenceList(json: unknown): LicenceList {
  if (typeof json !== "object" || json === null) throw new Error("The licence list is not an object");
  const { application, packages } = json as Record<string, unknown>;
  const app = application as Record<string, unknown> | null | undefined;
  if (!app || !isText(app.name) || !isText(app.version)) throw new Error("The licence list names no application version");
  if (!Array.isArray(packages) || !packages.every(isBundledPackage)) throw new Error("The licence list holds an unreadable entry");
  return { application: { name: app.name, version: app.version }, packages };
}

export interface LicenceGroups {
  readonly engines: readonly BundledPackage[];
  readonly libraries: readonly BundledPackage[];
}

export function groupByKind(packages: readonly BundledPackage[]): LicenceGroups {
  return {
    engines: packages.filter((entry) => entry.kind === "engine"),
    libraries: packages.filter((entry) => entry.kind === "library"),
  };
}

/** "12 under MIT, 3 under Apache-2.0, ...": the licences in use, most used first. */
export function licenceCounts(packages: readonly BundledPackage[]): { licence: string; count: number }[] {
  const counts = new Map<string, number>();
  for (const entry of packages) counts.set(entry.licence, (counts.get(entry.licence) ?? 0) + 1);
  return [...counts]
    .map(([licence, count]) => ({ licence, count }))
    .sort((a, b) => b.count - a.count || a.licence.localeCompare(b.licence));
}
