import { categories } from "../../catalogue/categories";
import { findCategoryOfTool, findTool } from "../../catalogue/lookups";
import { toolPath } from "../../catalogue/paths";
import { unlistedToolPages } from "../../tools/unlistedToolPages";
import { kindLabel, kindOfFile, type FileKind } from "./fileKinds";
import { HANDED_TEXT_LIMIT, severalFileTools, textInputTools, toolsByKind } from "./toolTable";

/** Where an opened file's bytes are: a file already in the page (a drop), or an address to read them from. */
export type OpenedSource = { readonly file: File } | { readonly url: string };

/** A file given to the chooser: one a tool can take, or one with the reason it cannot be opened. */
export type OpenedFile =
  | {
      readonly name: string;
      readonly size: number;
      readonly type: string;
      readonly kind: FileKind | undefined;
      readonly source: OpenedSource;
      readonly error?: undefined;
    }
  | { readonly name: string; readonly error: string };

export type UsableFile = Extract<OpenedFile, { error?: undefined }>;

export const EMPTY_FILE_MESSAGE = "This file is empty.";
export const NO_TOOL_MESSAGE = "No tool here opens this kind of file.";

export function openedFromFile(file: File): OpenedFile {
  if (file.size === 0) return { name: file.name, error: EMPTY_FILE_MESSAGE };
  return { name: file.name, size: file.size, type: file.type, kind: kindOfFile(file.name, file.type), source: { file } };
}

/** A file with a kind some tool takes. */
export function isUsable(file: OpenedFile): file is UsableFile & { readonly kind: FileKind } {
  return file.error === undefined && file.kind !== undefined && toolsByKind[file.kind].length > 0;
}

/** The line under a file's name: its size and kind, or why it cannot be opened. */
export function fileStatus(file: OpenedFile): { readonly text: string; readonly problem: boolean } {
  if (file.error !== undefined) return { text: file.error, problem: true };
  const size = sizeText(file.size);
  if (!isUsable(file)) return { text: `${size} · ${NO_TOOL_MESSAGE}`, problem: true };
  return { text: `${size} · ${kindLabel(file.kind)}`, problem: false };
}

export function sizeText(bytes: number): string {
  if (bytes < 1024) return `${bytes} ${bytes === 1 ? "byte" : "bytes"}`;
  if (bytes < 1024 * 1024) return `${(bytes / 1024).toFixed(1)} KB`;
  if (bytes < 1024 * 1024 * 1024) return `${(bytes / (1024 * 1024)).toFixed(1)} MB`;
  return `${(bytes / (1024 * 1024 * 1024)).toFixed(2)} GB`;
}

export interface ToolChoice {
  readonly slug: string;
  readonly name: string;
  readonly description: string;
  readonly icon: string;
  readonly color: string;
  readonly route: string;
  /** Whether the page takes all the group's files, or only the first. */
  readonly takesAll: boolean;
}

export interface ToolGroup {
  readonly title: string;
  /** The files handed to whichever tool of the group is chosen. */
  readonly files: readonly UsableFile[];
  readonly tools: readonly ToolChoice[];
}

function toolChoice(slug: string, fileCount: number): ToolChoice {
  const category = findCategoryOfTool(slug);
  const tool = category && findTool(category, slug);
  if (!category || !tool) return unlistedToolChoice(slug, fileCount);
  return {
    slug,
    name: tool.name,
    description: tool.description,
    icon: tool.icon,
    color: category.color,
    route: toolPath(category, tool),
    takesAll: fileCount === 1 || severalFileTools.has(slug),
  };
}

/** A page that only its route leads to (VTT to SRT, JSON to XML), shown in its route's category colour. */
function unlistedToolChoice(slug: string, fileCount: number): ToolChoice {
  const page = unlistedToolPages.find((candidate) => candidate.route.endsWith(`/${slug}`));
  if (page === undefined) throw new Error(`The open-with table names a tool no page has: ${slug}`);
  const category = categories.find((candidate) => page.route.startsWith(`/${candidate.slug}/`));
  return {
    slug,
    name: page.title,
    description: "",
    icon: "🧰",
    color: category?.color ?? categories[0]!.color,
    route: page.route,
    takesAll: fileCount === 1 || severalFileTools.has(slug),
  };
}

function filesWord(count: number): string {
  return count === 1 ? "file" : "files";
}

function listedNames(files: readonly UsableFile[]): string {
  if (files.length > 3) return `${files.length} files`;
  const names = files.map((file) => file.name);
  return names.length === 1 ? names[0]! : `${names.slice(0, -1).join(", ")} and ${names.at(-1)!}`;
}

function groupTitle(files: readonly (UsableFile & { readonly kind: FileKind })[], all: number, kindCount: number): string {
  if (kindCount === 1) return "Open with";
  if (files.length === all) return `For all ${all} ${filesWord(all)}`;
  const kinds = new Set(files.map((file) => file.kind));
  if (kinds.size === 1) return `${kindLabel(files[0]!.kind)} · ${listedNames(files)}`;
  return `For ${listedNames(files)}`;
}

/**
 * The tools to offer for the files, in groups. Each tool is given every file of the kinds it
 * takes, and tools given the same files share a group: the group of every file first (when some
 * tool takes them all), then groups of fewer files, larger first, each in the order its tools
 * first appear in the files' lists. Files of one kind make one group. Files no tool takes are in
 * no group.
 */
export function toolGroups(files: readonly OpenedFile[]): ToolGroup[] {
  const usable = files.filter(isUsable);
  const kindCount = new Set(usable.map((file) => file.kind)).size;
  const filesOfTool = new Map<string, (UsableFile & { readonly kind: FileKind })[]>();
  for (const file of usable) {
    for (const slug of toolsByKind[file.kind]) {
      if (textInputTools.has(slug) && file.size > HANDED_TEXT_LIMIT) continue;
      const taken = filesOfTool.get(slug);
      if (taken === undefined) filesOfTool.set(slug, [file]);
      else if (!taken.includes(file)) taken.push(file);
    }
  }
  const groups = new Map<string, { files: (UsableFile & { readonly kind: FileKind })[]; slugs: string[] }>();
  for (const [slug, taken] of filesOfTool) {
    const key = taken.map((file) => usable.indexOf(file)).join(",");
    const group = groups.get(key);
    if (group === undefined) groups.set(key, { files: taken, slugs: [slug] });
    else group.slugs.push(slug);
  }
  return [...groups.values()]
    .sort((first, second) => second.files.length - first.files.length)
    .map((group) => ({
      title: groupTitle(group.files, usable.length, kindCount),
      files: group.files,
      tools: group.slugs.map((slug) => toolChoice(slug, group.files.length)),
    }));
}
