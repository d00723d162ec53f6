import { expect, it } from "vitest";
import { isPrerenderedFor } from "./prerenderedPath";

it.each([
  ["/", "/", true],
  ["/text-tools", "/text-tools", true],
  ["/text-tools", "/text-tools/", true],
  ["/text-tools/case-converter", "/text-tools/case-converter", true],
  // the content server's last fallback: home page markup at another address
  ["/", "/nope/deeper", false],
  ["/", "/index.html", false],
  ["/text-tools", "/text-tools.html", false],
  ["/404", "/missing", false],
  [null, "/", false],
] as const)("markup pre-rendered for %s belongs to %s: %s", (prerenderedPath, pathname, expected) => {
  expect(isPrerenderedFor(prerenderedPath, pathname)).toBe(expected);
});
