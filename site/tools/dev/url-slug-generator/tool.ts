import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/dev-utilities/url-slug-generator",
  title: "URL Slug Generator",
  description: "Convert text into clean, URL-friendly slugs with transliteration support.",
  page: () => import("./UrlSlugGenerator"),
};
