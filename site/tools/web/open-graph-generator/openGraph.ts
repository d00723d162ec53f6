// Open Graph meta tags from the page fields, each value trimmed and escaped for an attribute.
import { escapeAttributeValue } from "../../dev/markupEscaping";

export type OpenGraphType = "website" | "article" | "product";

export interface OpenGraphFields {
  readonly title: string;
  readonly description: string;
  readonly url: string;
  readonly imageUrl: string;
  readonly siteName: string;
  readonly type: OpenGraphType;
  readonly locale: string;
}

export const TITLE_MAX_LENGTH = 95;
export const DESCRIPTION_MAX_LENGTH = 200;
export const PREVIEW_DESCRIPTION_LENGTH = 150;

export const INITIAL_OPEN_GRAPH_FIELDS: OpenGraphFields = {
  title: "",
  description: "",
  url: "",
  imageUrl: "",
  siteName: "",
  type: "website",
  locale: "en_US",
};

const metaLine = (property: string, value: string) =>
  `<meta property="og:${property}" content="${escapeAttributeValue(value)}" />`;

/** The meta tags, one a line: the type always, every other property only when its field is not blank. */
export function openGraphTags(fields: OpenGraphFields): string {
  const optional = (property: string, value: string) => (value.trim() === "" ? [] : [metaLine(property, value.trim())]);
  return [
    ...optional("title", fields.title),
    ...optional("description", fields.description),
    ...optional("url", fields.url),
    ...optional("image", fields.imageUrl),
    ...optional("site_name", fields.siteName),
    metaLine("type", fields.type),
    ...optional("locale", fields.locale),
  ].join("\n");
}

/** The preview card's description: the first 150 characters, then "..." when there were more. */
export function previewDescription(description: string): string {
  const characters = [...description];
  return characters.length > PREVIEW_DESCRIPTION_LENGTH
    ? `${characters.slice(0, PREVIEW_DESCRIPTION_LENGTH).join("")}...`
    : description;
}
