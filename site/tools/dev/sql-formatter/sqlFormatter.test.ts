import { describe, expect, it } from "vitest";
import { formatSql, sqlErrorMessage } from "./sqlFormatter";

describe("formatSql", () => {
  it("keeps the keywords' case and puts each selected column on its own indented line", async () => {
    await expect(formatSql("select a,b from t where x=1", "sql")).resolves.toBe(
      "select\n  a,\n  b\nfrom\n  t\nwhere\n  x = 1",
    );
  });

  it("formats in the chosen dialect", async () => {
    await expect(formatSql("SELECT `a` FROM t LIMIT 1;SELECT 2", "mysql")).resolves.toBe(
      "SELECT\n  `a`\nFROM\n  t\nLIMIT\n  1;\n\nSELECT\n  2",
    );
    await expect(formatSql("select $1::int", "postgresql")).resolves.toBe("select\n  $1::int");
  });

  it("reports the library's message, cut to its first line when it is a long grammar dump", async () => {
    const short = await formatSql('select "a from t', "postgresql").catch(sqlErrorMessage);
    expect(short).toMatch(/^Parse error: Unexpected .* at line 1 column 8\.\nSQL dialect used: "postgresql"\.$/);
    const long = await formatSql("select from (( where", "sql").catch(sqlErrorMessage);
    expect(long).toBe("Parse error at token: «EOF» at line 1 column 21");
  });
});
