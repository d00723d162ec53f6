import path from "node:path";
import { defineConfig } from "vitest/config";

// Browser tests: one engine per run (E2E_ENGINE=webkit|chromium), one file at a time, since each
// file drives a whole browser and the machine has two cores.
export default defineConfig({
  root: path.resolve(import.meta.dirname, ".."),
  test: {
    include: ["e2e/**/*.e2e.ts"],
    environment: "node",
    fileParallelism: false,
    testTimeout: 180_000,
    hookTimeout: 60_000,
  },
});
