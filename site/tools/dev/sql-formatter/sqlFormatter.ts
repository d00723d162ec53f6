export type SqlDialect = "sql" | "mysql" | "postgresql" | "sqlite";

export const SQL_DIALECTS: readonly { readonly value: SqlDialect; readonly label: string }[] = [
  { value: "sql", label: "Standard SQL" },
  { value: "mysql", label: "MySQL" },
  { value: "postgresql", label: "PostgreSQL" },
  { value: "sqlite", label: "SQLite" },
];

let library: Promise<typeof import("sql-formatter")> | undefined;

/** The formatting library, loaded the first time a page formats. */
function loadLibrary(): Promise<typeof import("sql-formatter")> {
  library ??= import("sql-formatter").catch((error: unknown) => {
    library = undefined;
    throw error;
  });
  return library;
}

const LONG_MESSAGE_LENGTH = 500;

/**
 * The library's message for a failure. Some parse errors append the whole grammar the parser expected
 * (tens of kilobytes); of such a message only its first line, which says where the error is, is kept.
 */
export function sqlErrorMessage(error: unknown): string {
  const message = error instanceof Error ? error.message : String(error);
  return message.length > LONG_MESSAGE_LENGTH ? message.split("\n", 1)[0]! : message;
}

/** The SQL laid out by the library with its default options for the dialect. */
export async function formatSql(sql: string, dialect: SqlDialect): Promise<string> {
  const { format } = await loadLibrary();
  return format(sql, {
    language: dialect,
    tabWidth: 2,
    useTabs: false,
    keywordCase: "preserve",
    identifierCase: "preserve",
    dataTypeCase: "preserve",
    functionCase: "preserve",
    indentStyle: "standard",
    logicalOperatorNewline: "before",
    expressionWidth: 50,
    linesBetweenQueries: 1,
    denseOperators: false,
    newlineBeforeSemicolon: false,
  });
}
