import { countOf } from "../../kits/numbers";

export interface FindAndReplaceJob {
  readonly input: string;
  /** The Find text: a regular expression with `useRegex`, else taken literally. */
  readonly find: string;
  /** May use the replacement patterns $&, $1 to $99, $`, $' and $$ in both modes. */
  readonly replacement: string;
  readonly caseSensitive: boolean;
  readonly useRegex: boolean;
}

export interface FindAndReplaceResult {
  readonly result: string;
  readonly count: number;
}

export const INVALID_PATTERN_RESULT = "Error: Invalid regex pattern";
/** Shown when a pattern runs so long that its worker is stopped. */
export const PATTERN_STOPPED_RESULT = "Error: The pattern took too long and was stopped";

/** The search pattern: global, case-insensitive unless asked; undefined when the regular expression does not compile. */
export function buildSearchPattern(
  find: string,
  { caseSensitive, useRegex }: Pick<FindAndReplaceJob, "caseSensitive" | "useRegex">,
): RegExp | undefined {
  const source = useRegex ? find : find.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
  try {
    return new RegExp(source, caseSensitive ? "g" : "gi");
  } catch {
    return undefined;
  }
}

/** Replaces every match of the Find text and counts the matches. */
export function findAndReplace(job: FindAndReplaceJob): FindAndReplaceResult {
  const pattern = buildSearchPattern(job.find, job);
  if (pattern === undefined) return { result: INVALID_PATTERN_RESULT, count: 0 };
  const count = job.input.match(pattern)?.length ?? 0;
  return { result: job.input.replace(pattern, job.replacement), count };
}

/** "1 replacement made", "3 replacements made". */
export function replacementCountText(count: number): string {
  return `${countOf(count, "replacement")} made`;
}
