import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { expect, it } from "vitest";

// The compression worker imports this script from the site itself; a changed file is a changed engine.
it("ships the pinned browser-image-compression 2.0.2 worker script", () => {
  const script = readFileSync(createRequire(import.meta.url).resolve("browser-image-compression/dist/browser-image-compression.js"));
  expect(createHash("sha256").update(script).digest("hex")).toBe("c6713a21756570af4c230f706faac4f0187845928bd14fd5910210d1cdc6fb87");
});
