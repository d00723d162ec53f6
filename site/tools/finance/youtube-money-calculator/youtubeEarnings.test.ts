import { expect, it } from "vitest";
import { estimateYoutubeEarnings } from "./youtubeEarnings";

it.each<[string, number, number, string, string, string]>([
  ["the defaults", 10000, 3.5, "$578 - $751", "~$19.25", "~$7,026"],
  ["whole dollars grouped", 1_000_000, 4, "$66,000 - $85,800", "~$2,200", "~$803,000"],
  ["halves round up", 1000, 1, "$17 - $21", "~$0.55", "~$201"],
  ["no views", 0, 3.5, "$0 - $0", "~$0", "~$0"],
  ["an overflowing month", 1e308, 1e5, "—", "—", "—"],
])("%s", (_, views, cpm, monthlyRange, daily, yearly) => {
  expect(estimateYoutubeEarnings(views, cpm)).toEqual({ monthlyRange, daily, yearly });
});
