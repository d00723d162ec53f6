import { expect, it } from "vitest";
import { popularLinks } from "./footerLinks";

it("links the popular categories to their pages", () => {
  expect(popularLinks).toEqual([
    { label: "Image Editors", to: "/image-editors" },
    { label: "PDF Converters", to: "/pdf-converters" },
    { label: "Code Formatters", to: "/code-formatters" },
    { label: "Calculators", to: "/calculators" },
  ]);
});
