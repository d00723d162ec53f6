import { describe, expect, it } from "vitest";
import { toolRoutes } from "../../../routeRegistry";
import { fancyTextPage, fancyTextStyles, randomEffectPages, styleConverterPages } from "./stylePages";
import { applyFixedConversion } from "./unicodeStyles";

describe("style pages", () => {
  it("are the catalogue's eleven style tool routes", () => {
    const routes = [...styleConverterPages, ...randomEffectPages, fancyTextPage].map((page) => page.route);
    expect(new Set(routes).size).toBe(11);
    const toolRouteSet = new Set(toolRoutes.map((tool) => tool.route));
    for (const route of routes) expect(toolRouteSet).toContain(route);
  });

  it("give the Fancy Text Generator 18 results, each a different conversion", () => {
    expect(fancyTextStyles).toHaveLength(18);
    expect(new Set(fancyTextStyles.map((style) => style.conversion)).size).toBe(18);
  });

  it("headings written in their own style match the engine's conversion of their name", () => {
    const plainNames: Readonly<Record<string, string>> = {
      bold: "Bold",
      italic: "Italic",
      boldItalic: "Bold Italic",
      script: "Script",
      doubleStruck: "Double-Struck",
      monospace: "Monospace",
      sansSerifBold: "Sans-Serif Bold",
      sansSerifItalic: "Sans-Serif Italic",
      circled: "Circled",
      squared: "SQUARED",
      fullwidth: "Fullwidth",
      superscript: "superscript",
      upsideDown: "Upside down",
      strikethrough: "Strikethrough",
      underline: "Underline",
    };
    const styledHeadings = fancyTextStyles.filter((style) => style.conversion in plainNames);
    expect(styledHeadings).toHaveLength(15);
    for (const { heading, conversion } of styledHeadings) {
      expect(applyFixedConversion(conversion, plainNames[conversion] ?? "")).toBe(heading);
    }
  });
});
