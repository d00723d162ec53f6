// The CSV reader and the cell writer of the converters: commas only, double quotes for quoting.

export type CsvReading =
  | { readonly ok: true; readonly rows: string[][] }
  /** A quote opened on `line` (counted from 1) and never closed. */
  | { readonly ok: false; readonly unclosedQuoteLine: number };

/**
 * Reads CSV text into rows of fields. A doubled quote is one literal quote, in or out of quotes (so an
 * empty quoted field reads as one quote); any other quote opens or closes quoting; commas and line ends
 * inside quotes belong to the field. A final line end adds no row.
 */
export function readCsv(text: string): CsvReading {
  const rows: string[][] = [];
  let row: string[] = [];
  let field = "";
  let quoted = false;
  let line = 1;
  let quoteLine = 0;
  const endField = () => {
    row.push(field);
    field = "";
  };
  for (let index = 0; index < text.length; index++) {
    const character = text[index]!;
    if (character === '"') {
      if (text[index + 1] === '"') {
        field += '"';
        index++;
      } else {
        quoted = !quoted;
        quoteLine = line;
      }
    } else if (quoted) {
      if (character === "\n" || (character === "\r" && text[index + 1] !== "\n")) line++;
      field += character;
    } else if (character === ",") {
      endField();
    } else if (character === "\n" || character === "\r") {
      if (character === "\r" && text[index + 1] === "\n") index++;
      line++;
      endField();
      rows.push(row);
      row = [];
    } else {
      field += character;
    }
  }
  if (quoted) return { ok: false, unclosedQuoteLine: quoteLine };
  if (field !== "" || text.endsWith(",")) endField();
  if (row.length > 0) rows.push(row);
  return { ok: true, rows };
}

/** A cell as CSV: quoted, with inner quotes doubled, when it holds a comma, a quote or a line break. */
export function csvCell(text: string): string {
  return /[",\n\r]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}
