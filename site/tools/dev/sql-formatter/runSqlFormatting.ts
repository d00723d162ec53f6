import { runWorkerJob } from "../../kits/workerJob";
import { converted, failed, type ConversionOutcome } from "../dataFormats/outcome";
import { TOO_LONG_MESSAGE } from "../dataFormats/runConversion";
import { formatSql, sqlErrorMessage, type SqlDialect } from "./sqlFormatter";

/** SQL at least this long is formatted in a worker; shorter SQL takes a moment on the page. */
export const SQL_WORKER_LENGTH = 20_000;
const TIME_LIMIT_MS = 120_000;

/** Formats SQL on the page or, when long, in a worker; undefined when the signal aborts it. */
export async function runSqlFormatting(
  sql: string,
  dialect: SqlDialect,
  signal: AbortSignal,
): Promise<ConversionOutcome | undefined> {
  try {
    if (sql.length < SQL_WORKER_LENGTH) return converted(await formatSql(sql, dialect));
    const run = await runWorkerJob<{ sql: string; dialect: SqlDialect }, ConversionOutcome>(
      () => new Worker(new URL("./sqlJob.worker.ts", import.meta.url), { type: "module" }),
      { sql, dialect },
      { timeLimitMs: TIME_LIMIT_MS, signal },
    );
    if (run.status === "cancelled") return undefined;
    return run.status === "finished" ? run.result : failed(TOO_LONG_MESSAGE);
  } catch (error) {
    return failed(sqlErrorMessage(error));
  }
}
