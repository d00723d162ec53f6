import { defineConfig } from "vitest/config";

// The test processes inherit these, so dates and numbers format the same on every machine.
// A zone west of UTC exposes date-only text parsed as UTC midnight.
process.env.TZ = "America/New_York";
process.env.LC_ALL = "en_US.UTF-8";
process.env.LANG = "en_US.UTF-8";

export default defineConfig({
  test: {
    include: ["**/*.test.{ts,tsx}"],
    exclude: ["node_modules/**", "build/**", "build-variants/**", "e2e/**"],
  },
});
