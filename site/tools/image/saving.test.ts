import { expect, it } from "vitest";
import { panelDownloadName } from "./ImageProcessingPanel";
import { localDateTimeStamp } from "./saving";

it("stamps the local date and time with every field padded", () => {
  expect(localDateTimeStamp(new Date(2026, 0, 5, 7, 8, 9))).toBe("2026-01-05_07-08-09");
  expect(localDateTimeStamp(new Date(2026, 11, 31, 23, 59, 58))).toBe("2026-12-31_23-59-58");
  expect(localDateTimeStamp(new Date(987, 2, 3, 0, 0, 0))).toBe("0987-03-03_00-00-00");
});

it("names the panel's downloads after the moment of the click", () => {
  expect(panelDownloadName(new Date(2026, 5, 1, 14, 3, 0))).toBe("pocketbench_image_2026-06-01_14-03-00.png");
  expect(panelDownloadName(new Date(2026, 5, 1, 14, 3, 1))).toBe("pocketbench_image_2026-06-01_14-03-01.png");
});
