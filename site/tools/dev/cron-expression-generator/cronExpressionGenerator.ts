export const CRON_PRESETS = ["* * * * *", "0 * * * *", "0 0 * * *", "0 0 * * 0", "*/5 * * * *"] as const;
export const DEFAULT_EXPRESSION = "* * * * *";

/** The describer library's entry point: English text for an expression, throwing when it rejects one. */
export type CronDescriber = (expression: string) => string;

export type CronDescription =
  | { readonly ok: true; readonly description: string }
  | { readonly ok: false; readonly message: string };

/** Loads the describer when a page first needs it. */
export async function loadCronDescriber(): Promise<CronDescriber> {
  const { default: cronstrue } = await import("cronstrue");
  return (expression) => cronstrue.toString(expression);
}

/** The description of a non-blank expression, or the library's own text for why it rejects it. */
export function describeCron(expression: string, describe: CronDescriber): CronDescription {
  try {
    return { ok: true, description: describe(expression) };
  } catch (error) {
    // The library throws its messages as plain strings.
    return { ok: false, message: error instanceof Error ? error.message : String(error) };
  }
}
