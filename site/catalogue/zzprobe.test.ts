import { it } from "vitest";
import { searchTools, trendingTools, rankSearchEntries } from "/work/main/site/catalogue/search";
it("probe", () => {
  for (const q of ["json", "pasword", "resize image", "qqq", "pdf cat", "random color", "C++", "jsin", "passwrd", "colr"]) {
    console.log(q, JSON.stringify(searchTools(q).map((e) => e.name + "|" + e.slug)));
  }
  console.log(trendingTools.map((e) => e.name));
});
