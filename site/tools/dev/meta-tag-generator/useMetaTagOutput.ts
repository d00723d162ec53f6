import { useEffect, useMemo, useRef, useState } from "react";
import { LONG_INPUT_LENGTH } from "../../../frame/widgets";
import { runWorkerJob } from "../../kits/workerJob";
import { metaTagText, type MetaTagFields } from "./metaTags";

const WORKER_TIME_LIMIT_MS = 60_000;

function totalLength(fields: MetaTagFields): number {
  return Object.values(fields).reduce((sum, value) => sum + value.length, 0);
}

/**
 * The generated tags of the fields. Ordinary values are followed at once; with megabytes pasted, the
 * tags are written in a worker and the last output stays until they are ready, so the page never waits.
 */
export function useMetaTagOutput(fields: MetaTagFields): string {
  const isLong = totalLength(fields) >= LONG_INPUT_LENGTH;
  const shortOutput = useMemo(() => (isLong ? undefined : metaTagText(fields)), [fields, isLong]);
  const [longOutput, setLongOutput] = useState<{ readonly fields: MetaTagFields; readonly text: string }>();
  const lastOutput = useRef("");

  useEffect(() => {
    if (!isLong) return;
    const controller = new AbortController();
    runWorkerJob<MetaTagFields, string>(
      () => new Worker(new URL("./metaTags.worker.ts", import.meta.url), { type: "module" }),
      fields,
      { timeLimitMs: WORKER_TIME_LIMIT_MS, signal: controller.signal },
    )
      .then((outcome) => {
        if (outcome.status === "finished") setLongOutput({ fields, text: outcome.result });
      })
      // Without a worker the tags are still written, on the page's thread.
      .catch(() => {
        if (!controller.signal.aborted) setLongOutput({ fields, text: metaTagText(fields) });
      });
    return () => controller.abort();
  }, [fields, isLong]);

  const output = shortOutput ?? (longOutput?.fields === fields ? longOutput.text : lastOutput.current);
  useEffect(() => {
    lastOutput.current = output;
  }, [output]);
  return output;
}
