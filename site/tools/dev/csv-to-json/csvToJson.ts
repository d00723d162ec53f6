import { readCsv } from "../dataFormats/csv";
import { converted, failed, setMember, type ConversionOutcome } from "../dataFormats/outcome";

export const TOO_FEW_ROWS_MESSAGE = "CSV needs at least a header row and one data row";

export function unclosedQuoteMessage(line: number): string {
  return `Unbalanced quotes: the quoted field that starts on line ${line} is never closed`;
}

/**
 * A field's JSON value: a number when the whole field reads as one (white space around it, hexadecimal,
 * octal and binary literals and Infinity included), true or false in any letter case, exactly "null",
 * else the text as it is.
 */
export function typedField(field: string): unknown {
  if (field.trim() !== "") {
    const number = Number(field);
    if (!Number.isNaN(number)) return number;
  }
  const lowerCase = field.toLowerCase();
  if (lowerCase === "true") return true;
  if (lowerCase === "false") return false;
  if (field === "null") return null;
  return field;
}

const isBlankLine = (row: readonly string[]) => row.length === 1 && row[0]!.trim() === "";

/** CSV with a header row turned into a JSON array of objects, one per data row. */
export function csvToJson(input: string): ConversionOutcome {
  const reading = readCsv(input);
  if (!reading.ok) return failed(unclosedQuoteMessage(reading.unclosedQuoteLine));
  const [header, ...dataRows] = reading.rows;
  if (header === undefined || dataRows.length === 0) return failed(TOO_FEW_ROWS_MESSAGE);
  const columns = header.map((name) => name.trim());
  const records = dataRows
    .filter((row) => !isBlankLine(row))
    .map((row) => {
      const record: Record<string, unknown> = {};
      columns.forEach((column, index) => setMember(record, column, typedField(row[index] ?? "")));
      return record;
    });
  return converted(JSON.stringify(records, null, 2));
}
