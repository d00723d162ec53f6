import { parseLeadingInteger } from "../kits/numbers";

/** A parse that either gives its value or the message to show. */
export type PageParse<Value> = { readonly ok: true; readonly value: Value } | { readonly ok: false; readonly error: string };

const failed = (error: string): PageParse<never> => ({ ok: false, error });

function listParts(text: string): string[] {
  return text
    .split(",")
    .map((part) => part.trim())
    .filter((part) => part !== "");
}

function pageInRange(text: string, pageCount: number): number | undefined {
  const page = parseLeadingInteger(text);
  return page !== undefined && page >= 1 && page <= pageCount ? page : undefined;
}

/**
 * The pages named by a list such as "1, 3, 5-7", as sorted 0-based indexes without repeats.
 * A part with "-" is a range from the number before the first "-" to the one after it.
 */
export function parsePageSelection(text: string, pageCount: number): PageParse<number[]> {
  const selected = new Set<number>();
  for (const part of listParts(text)) {
    if (part.includes("-")) {
      const [startText = "", endText = ""] = part.split("-");
      const start = parseLeadingInteger(startText);
      const end = parseLeadingInteger(endText);
      if (start === undefined || end === undefined || start < 1 || end > pageCount || start > end) {
        return failed(`Invalid range: ${part}`);
      }
      for (let page = start; page <= end; page += 1) selected.add(page - 1);
    } else {
      const page = pageInRange(part, pageCount);
      if (page === undefined) return failed(`Invalid page number: ${part}`);
      selected.add(page - 1);
    }
  }
  if (selected.size === 0) return failed("No pages specified");
  return { ok: true, value: [...selected].sort((a, b) => a - b) };
}

/** Split's reading of the list: any error is framed with the document's page count. */
export function parseExtractSelection(text: string, pageCount: number): PageParse<number[]> {
  const selection = parsePageSelection(text, pageCount);
  if (selection.ok) return selection;
  return failed(`Invalid range format: ${selection.error}. File has ${pageCount} pages.`);
}

/** The 0-based indexes Remove keeps: every page not selected, in order; never none. */
export function pagesKeptAfterRemoving(text: string, pageCount: number): PageParse<number[]> {
  const selection = parsePageSelection(text, pageCount);
  if (!selection.ok) return selection;
  const removed = new Set(selection.value);
  const kept = Array.from({ length: pageCount }, (_, index) => index).filter((index) => !removed.has(index));
  if (kept.length === 0) return failed("Cannot remove all pages. At least one page must remain.");
  return { ok: true, value: kept };
}

/** A new page order such as "3, 1, 1": 0-based indexes in the listed order, repeats kept. */
export function parsePageOrder(text: string, pageCount: number): PageParse<number[]> {
  const order: number[] = [];
  for (const part of listParts(text)) {
    const page = pageInRange(part, pageCount);
    if (page === undefined) return failed(`Invalid page number: "${part}". Must be between 1 and ${pageCount}.`);
    order.push(page - 1);
  }
  if (order.length === 0) return failed("No pages specified.");
  return { ok: true, value: order };
}

/** "1, 2, …, N": the order field's text for an unchanged document. */
export function naturalPageOrder(pageCount: number): string {
  return Array.from({ length: pageCount }, (_, index) => String(index + 1)).join(", ");
}
