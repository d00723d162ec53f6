export type ExtractChoice = "both" | "emails" | "urls";

export const EXTRACT_CHOICES: readonly { readonly value: ExtractChoice; readonly label: string }[] = [
  { value: "both", label: " Both" },
  { value: "emails", label: " Emails Only" },
  { value: "urls", label: " URLs Only" },
];

export const DEFAULT_EXTRACT_CHOICE: ExtractChoice = "both";

export const EXTRACT_PLACEHOLDER =
  "Paste text containing emails and URLs... e.g. Write to jane.doe@example.com or visit https://example.com/about for details";

export const EMAILS_FOUND_LABEL = "📧 Emails Found";
export const URLS_FOUND_LABEL = "🔗 URLs Found";
export const NOTHING_FOUND_MESSAGE = "No emails or URLs found in the text.";

export function emailsHeading(count: number): string {
  return `📧 Emails (${count})`;
}

export function urlsHeading(count: number): string {
  return `🔗 URLs (${count})`;
}

/** What "Copy All" copies. */
export function copyAllText(addresses: readonly string[]): string {
  return addresses.join("\n");
}

export interface Extraction {
  /** Each distinct address once, in order of first occurrence. */
  readonly emails: readonly string[];
  readonly urls: readonly string[];
}

const LOCAL_PART_CHARACTER = /[a-zA-Z0-9._%+-]/;
// An e-mail address; tried only at the start of a run of local-part characters that ends at an at sign.
const EMAIL_FROM_RUN_START = /[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}/y;
const WEB_ADDRESS = /https?:\/\/[^\s<>"{}|\\^`[\]]+/g;

/**
 * Every e-mail address in the text, exactly as a global search with the pattern would find them.
 * That search retries from every character of a long run without an at sign, which makes it
 * quadratic (a megabyte takes minutes). A match can only start where the run of local-part
 * characters before an at sign begins (no earlier than the end of the previous match), and if
 * it fails there it fails everywhere in that run, so only those places are tried.
 */
function findEmails(text: string): string[] {
  const emails: string[] = [];
  let position = 0;
  for (let at = text.indexOf("@", position); at !== -1; at = text.indexOf("@", position)) {
    let start = at;
    while (start > position && LOCAL_PART_CHARACTER.test(text.charAt(start - 1))) start -= 1;
    EMAIL_FROM_RUN_START.lastIndex = start;
    const match = start < at ? EMAIL_FROM_RUN_START.exec(text) : null;
    if (match) {
      emails.push(match[0]);
      position = start + match[0].length;
    } else {
      position = at + 1;
    }
  }
  return emails;
}

/** The e-mail and web addresses of a text, each list without repeats. */
export function extractEmailsUrls(text: string): Extraction {
  return {
    emails: [...new Set(findEmails(text))],
    urls: [...new Set(Array.from(text.matchAll(WEB_ADDRESS), ([url]) => url))],
  };
}
