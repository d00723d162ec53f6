// Campaign-tagged addresses, built and serialised by the WHATWG URL parser.

export interface UtmFields {
  readonly url: string;
  readonly source: string;
  readonly medium: string;
  readonly campaign: string;
  readonly term: string;
  readonly content: string;
}

export const EMPTY_UTM_FIELDS: UtmFields = { url: "", source: "", medium: "", campaign: "", term: "", content: "" };

export const FILL_IN_NOTE = "Fill in all required fields to generate the UTM URL.";

const SCHEME = /^https?:\/\//i;

/** The tagged address, or undefined while a required field is blank or the address cannot be parsed. */
export function buildUtmUrl(fields: UtmFields): string | undefined {
  const address = fields.url.trim();
  const required = [fields.source.trim(), fields.medium.trim(), fields.campaign.trim()];
  if (address === "" || required.some((value) => value === "")) return undefined;

  let url: URL;
  try {
    url = new URL(SCHEME.test(address) ? address : `https://${address}`);
  } catch {
    return undefined;
  }
  const [source, medium, campaign] = required as [string, string, string];
  // set() replaces the first occurrence, drops the others and appends a new key at the end.
  url.searchParams.set("utm_source", source);
  url.searchParams.set("utm_medium", medium);
  url.searchParams.set("utm_campaign", campaign);
  const term = fields.term.trim();
  const content = fields.content.trim();
  if (term !== "") url.searchParams.set("utm_term", term);
  if (content !== "") url.searchParams.set("utm_content", content);
  return url.href;
}
