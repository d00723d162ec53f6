import { describe, expect, it } from "vitest";
import { buildUtmUrl, EMPTY_UTM_FIELDS, type UtmFields } from "./utmBuilder";

const required = { url: "example.com", source: "google", medium: "cpc", campaign: "spring_sale" };
const build = (fields: Partial<UtmFields>) => buildUtmUrl({ ...EMPTY_UTM_FIELDS, ...fields });

describe("buildUtmUrl", () => {
  it.each<[string, Partial<UtmFields>, string]>([
    ["adds https:// to an address without a scheme", required, "https://example.com/?utm_source=google&utm_medium=cpc&utm_campaign=spring_sale"],
    ["keeps a scheme in any letter case and lower-cases the host", { ...required, url: "  HTTP://Example.COM/Landing " }, "http://example.com/Landing?utm_source=google&utm_medium=cpc&utm_campaign=spring_sale"],
    ["writes a space as +", { ...required, campaign: "spring sale" }, "https://example.com/?utm_source=google&utm_medium=cpc&utm_campaign=spring+sale"],
    ["percent-encodes reserved characters and trims values", { ...required, source: " a&b=c ", medium: "ü" }, "https://example.com/?utm_source=a%26b%3Dc&utm_medium=%C3%BC&utm_campaign=spring_sale"],
    [
      "replaces an existing utm_source (every copy) and keeps other parameters",
      { ...required, url: "https://shop.test/p?utm_source=old&id=7&utm_source=older#top" },
      "https://shop.test/p?utm_source=google&id=7&utm_medium=cpc&utm_campaign=spring_sale#top",
    ],
    ["re-encodes the existing query as form data", { ...required, url: "https://a.test/?q=a%20b" }, "https://a.test/?q=a+b&utm_source=google&utm_medium=cpc&utm_campaign=spring_sale"],
    ["appends term and content after the campaign", { ...required, term: "running shoes", content: "banner_v2" }, "https://example.com/?utm_source=google&utm_medium=cpc&utm_campaign=spring_sale&utm_term=running+shoes&utm_content=banner_v2"],
    ["adds nothing for optional fields holding only spaces", { ...required, term: "   ", content: "\t" }, "https://example.com/?utm_source=google&utm_medium=cpc&utm_campaign=spring_sale"],
  ])("%s", (_, fields, expected) => {
    expect(build(fields)).toBe(expected);
  });

  it.each<[string, Partial<UtmFields>]>([
    ["all empty", {}],
    ["a blank campaign", { ...required, campaign: "  " }],
    ["a blank URL", { ...required, url: " " }],
    ["a blank source", { ...required, source: "" }],
    ["an address that cannot be parsed", { ...required, url: "https://exa[mple.com" }],
    ["a bad port", { ...required, url: "example.com:99999" }],
  ])("gives no output for %s", (_, fields) => {
    expect(build(fields)).toBeUndefined();
  });
});
