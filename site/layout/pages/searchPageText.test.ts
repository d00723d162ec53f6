import { expect, it } from "vitest";
import { queryParameter, searchPageHref } from "../search/searchHref";
import { noMatchesHeading, resultsHeading, toolCountText } from "./searchPageText";

it.each([
  [0, "zzzz", "0 results for “zzzz”"],
  [1, "x", "1 result for “x”"],
  [2, "json", "2 results for “json”"],
])("heads %i results for %j as %j", (count, query, heading) => {
  expect(resultsHeading(count, query)).toBe(heading);
});

it("quotes the query when nothing matched and counts category tools without a singular", () => {
  expect(noMatchesHeading("!!!")).toBe("No tools matched “!!!”");
  expect(toolCountText(1)).toBe("1 tools");
});

it.each([
  ["", "/search"],
  ["   ", "/search"],
  ["  json  ", "/search?q=json"],
  ["resize image", "/search?q=resize%20image"],
  ["a&b=c/d?#", "/search?q=a%26b%3Dc%2Fd%3F%23"],
])("sends %j to %j, which reads back as the trimmed query", (query, href) => {
  expect(searchPageHref(query)).toBe(href);
  expect(queryParameter(href.slice("/search".length))).toBe(query.trim());
});
