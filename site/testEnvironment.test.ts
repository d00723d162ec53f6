import { expect, it } from "vitest";

it("runs with the locale and time zone pinned by the test configuration", () => {
  expect(Intl.DateTimeFormat().resolvedOptions().timeZone).toBe("America/New_York");
  expect(new Date(2024, 0, 15).getTimezoneOffset()).toBe(300);
  expect((1234567.5).toLocaleString()).toBe("1,234,567.5");
  expect(new Date(2024, 0, 15).toLocaleDateString()).toBe("1/15/2024");
});
