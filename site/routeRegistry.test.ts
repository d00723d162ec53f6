import { describe, expect, it } from "vitest";
import { categories } from "./catalogue/categories";
import { findPageRoute, findToolRoute, notFoundPath, pageRoutes, prerenderPaths, routePaths, toolRoutes } from "./routeRegistry";

describe("route registry", () => {
  it("lists home, search, contact, about, open, 29 categories and 213 tool pages, each path once", () => {
    expect(routePaths.slice(0, 5)).toEqual(["/", "/search", "/contact", "/about", "/open"]);
    expect(toolRoutes).toHaveLength(213);
    expect(routePaths).toHaveLength(5 + 29 + 213);
    expect(new Set(routePaths).size).toBe(routePaths.length);
  });

  it("routes every catalogue tool under its category, titled from the catalogue until the tool declares its own", () => {
    for (const category of categories) {
      expect(findPageRoute(`/${category.slug}`)?.title).toBe(category.name);
      for (const tool of category.tools) {
        const declaration = findToolRoute(category.slug, tool.slug);
        expect(declaration, tool.slug).toBeDefined();
        if (!declaration?.page) expect(declaration).toMatchObject({ title: tool.name, description: tool.description });
      }
    }
  });

  it.each([
    ["page-generators", "privacy-policy-generator", "Privacy Policy Generator"],
    ["web-utilities", "open-graph-generator", "Open Graph Meta Tag Generator"],
    ["files", "vtt-to-srt", "VTT to SRT Converter"],
    ["text-tools", "backwards-text-generator", "Backwards Text Generator"],
  ])("has the unlisted page /%s/%s titled %s", (categorySlug, toolSlug, title) => {
    expect(findToolRoute(categorySlug, toolSlug)?.title).toBe(title);
  });

  it("finds nothing for a tool under the wrong category or an unknown path", () => {
    expect(findToolRoute("finance", "case-converter")).toBeUndefined();
    expect(findToolRoute("web-utilities", "")).toBeUndefined();
    expect(findPageRoute("/nope/deeper")).toBeUndefined();
    expect(findPageRoute(notFoundPath)).toBeUndefined();
  });

  it("ignores one trailing slash when finding a page", () => {
    expect(findPageRoute("/text-tools/")?.title).toBe("Text Tools");
    expect(findPageRoute("/")?.path).toBe("/");
  });

  it("pre-renders every page and the not-found page", () => {
    expect(prerenderPaths).toEqual([...pageRoutes.map((page) => page.path), "/404"]);
  });
});
