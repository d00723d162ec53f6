import { failed } from "../dataFormats/outcome";
import { formatSql, sqlErrorMessage, type SqlDialect } from "./sqlFormatter";

// Formats one long SQL text off the page's thread: the library takes seconds for a few hundred kilobytes.
addEventListener("message", (event: MessageEvent<{ sql: string; dialect: SqlDialect }>) => {
  formatSql(event.data.sql, event.data.dialect).then(
    (text) => postMessage({ ok: true, text }),
    (error: unknown) => postMessage(failed(sqlErrorMessage(error))),
  );
});
