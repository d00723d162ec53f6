import { escapeAttributeValue, escapeCharacterData } from "../markupEscaping";

export type TwitterCardType = "summary_large_image" | "summary";

export interface MetaTagFields {
  readonly title: string;
  readonly description: string;
  readonly keywords: string;
  readonly author: string;
  readonly openGraphTitle: string;
  readonly openGraphDescription: string;
  readonly imageUrl: string;
  readonly siteUrl: string;
  readonly cardType: TwitterCardType;
}

export const EMPTY_META_TAG_FIELDS: MetaTagFields = {
  title: "",
  description: "",
  keywords: "",
  author: "",
  openGraphTitle: "",
  openGraphDescription: "",
  imageUrl: "",
  siteUrl: "",
  cardType: "summary_large_image",
};

function metaTag(attribute: "name" | "property", key: string, escapedValue: string): string {
  return `<meta ${attribute}="${key}" content="${escapedValue}">`;
}

/**
 * The HTML head tags for the fields, one a line. Values are escaped for the markup they stand in, so
 * a quote or angle bracket can neither end an attribute nor start a tag.
 */
export function metaTagLines(fields: MetaTagFields): string[] {
  // Each value is escaped once, however many tags repeat it.
  const socialValues = [
    ["url", fields.siteUrl],
    ["title", fields.openGraphTitle || fields.title],
    ["description", fields.openGraphDescription || fields.description],
    ["image", fields.imageUrl],
  ]
    .filter(([, value]) => value !== "")
    .map(([key, value]) => [key, escapeAttributeValue(value!)] as const);
  const socialTags = (prefix: "og" | "twitter") =>
    socialValues.map(([key, value]) => metaTag("property", `${prefix}:${key}`, value));

  const lines: string[] = [];
  if (fields.title !== "") lines.push(`<title>${escapeCharacterData(fields.title)}</title>`);
  if (fields.description !== "") lines.push(metaTag("name", "description", escapeAttributeValue(fields.description)));
  if (fields.keywords !== "") lines.push(metaTag("name", "keywords", escapeAttributeValue(fields.keywords)));
  if (fields.author !== "") lines.push(metaTag("name", "author", escapeAttributeValue(fields.author)));
  lines.push("", "<!-- Open Graph / Facebook -->", metaTag("property", "og:type", "website"), ...socialTags("og"));
  lines.push("", "<!-- Twitter -->", metaTag("property", "twitter:card", fields.cardType), ...socialTags("twitter"));
  return lines;
}

export function metaTagText(fields: MetaTagFields): string {
  return metaTagLines(fields).join("\n");
}
