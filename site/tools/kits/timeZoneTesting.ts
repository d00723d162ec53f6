// For tests of results that must not depend on the user's time zone.

import { afterAll, beforeAll, describe } from "vitest";

/** UTC, a zone east of UTC without daylight saving, and zones with daylight-saving changes. */
export const TEST_TIME_ZONES = ["UTC", "Asia/Tokyo", "America/New_York", "Europe/Berlin"] as const;

/** Runs the block once in each zone, with the process's time zone set to it. */
export function describeInTimeZones(title: string, block: (zone: string) => void): void {
  for (const zone of TEST_TIME_ZONES) {
    describe(`${title} (${zone})`, () => {
      let previous: string | undefined;
      beforeAll(() => {
        previous = process.env.TZ;
        process.env.TZ = zone;
      });
      afterAll(() => {
        process.env.TZ = previous;
      });
      block(zone);
    });
  }
}
