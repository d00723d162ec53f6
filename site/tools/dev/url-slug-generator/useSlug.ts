import { useEffect, useMemo, useState } from "react";
import { LONG_INPUT_LENGTH } from "../../../frame/widgets";
import { useStoppableJob } from "../../kits/useStoppableJob";
import { runWorkerJob } from "../../kits/workerJob";
import { slugify, type SlugJob, type SlugOptions } from "./urlSlugGenerator";

/** Slugging always ends; the limit only bounds a worker that never answers. */
const SLUG_TIME_LIMIT_MS = 60_000;

export interface SlugState {
  /** The slug of the newest text and options, or of the ones before while a long text is worked on. */
  readonly slug?: string;
  readonly working: boolean;
  /** Why the slug of a long text could not be made. */
  readonly failure?: string;
}

/**
 * The slug of the text: made at once for ordinary texts, in a worker for very long ones (making the
 * slug of megabytes takes the better part of a second, which would hold up the page).
 */
export function useSlug(text: string, { separator, maxLength, transliterate }: SlugOptions): SlugState {
  const isLong = text.length >= LONG_INPUT_LENGTH;
  const shortSlug = useMemo(
    () => (isLong ? undefined : slugify(text, { separator, maxLength, transliterate })),
    [isLong, text, separator, maxLength, transliterate],
  );
  const { running, start, stop } = useStoppableJob();
  const [longSlug, setLongSlug] = useState<string>();
  const [failure, setFailure] = useState<string>();

  useEffect(() => {
    if (!isLong) {
      stop();
      setLongSlug(undefined);
      setFailure(undefined);
      return;
    }
    const job: SlugJob = { text, options: { separator, maxLength, transliterate } };
    void start(async (signal) => {
      try {
        const outcome = await runWorkerJob<SlugJob, string>(
          () => new Worker(new URL("./slugJob.worker.ts", import.meta.url), { type: "module" }),
          job,
          { timeLimitMs: SLUG_TIME_LIMIT_MS, signal },
        );
        if (signal.aborted || outcome.status === "cancelled") return;
        if (outcome.status === "finished") setLongSlug(outcome.result);
        setFailure(outcome.status === "stopped" ? "The slug took too long to make." : undefined);
      } catch (error) {
        if (!signal.aborted) setFailure(error instanceof Error ? error.message : String(error));
      }
    });
  }, [isLong, text, separator, maxLength, transliterate, start, stop]);

  if (!isLong) return { slug: shortSlug, working: false };
  return { slug: failure === undefined ? longSlug : undefined, working: running, failure };
}
