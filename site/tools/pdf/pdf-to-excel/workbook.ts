import { utils, write } from "xlsx";

export const XLSX_TYPE = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

/** One sheet per page ("Page {n}"), every cell a text cell; a workbook without pages is refused by the writer. */
export function workbookBlob(pages: readonly (readonly string[][])[]): Blob {
  const workbook = utils.book_new();
  pages.forEach((rows, index) => {
    const sheet = utils.aoa_to_sheet(rows.map((row) => row.map((text) => ({ t: "s", v: text }))));
    utils.book_append_sheet(workbook, sheet, `Page ${index + 1}`);
  });
  const bytes = write(workbook, { bookType: "xlsx", type: "array" }) as ArrayBuffer;
  return new Blob([bytes], { type: XLSX_TYPE });
}
