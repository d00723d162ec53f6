import { describe, expect, it } from "vitest";
import { csvToJson, TOO_FEW_ROWS_MESSAGE, typedField, unclosedQuoteMessage } from "./csvToJson";

const records = (input: string) => {
  const outcome = csvToJson(input);
  if (!outcome.ok) throw new Error(outcome.message);
  return JSON.parse(outcome.text) as unknown;
};

describe("typedField", () => {
  it.each<[string, unknown]>([
    ["007", 7],
    [" 42 ", 42],
    ["1e3", 1000],
    ["0x1F", 31],
    ["0o17", 15],
    ["0b101", 5],
    ["1.", 1],
    [".5", 0.5],
    ["-Infinity", -Infinity],
    ["-0x1F", "-0x1F"],
    ["1_000", "1_000"],
    ["NaN", "NaN"],
    ["", ""],
    ["  ", "  "],
    ["TRUE", true],
    ["fAlSe", false],
    [" true", " true"],
    ["null", null],
    ["NULL", "NULL"],
    [" John ", " John "],
  ])("types %j as %j", (field, value) => {
    expect(typedField(field)).toEqual(value);
  });
});

describe("csvToJson", () => {
  it("keeps a missing trailing value as empty text and writes two-space JSON", () => {
    const outcome = csvToJson("name,age\nJohn,30\nJane,");
    expect(outcome).toEqual({
      ok: true,
      text: '[\n  {\n    "name": "John",\n    "age": 30\n  },\n  {\n    "name": "Jane",\n    "age": ""\n  }\n]',
    });
  });

  it("trims column names, pads short rows, drops extra fields and skips blank lines", () => {
    expect(records(" a , b \n1\n  \n2,3,4\n")).toEqual([
      { a: 1, b: "" },
      { a: 2, b: 3 },
    ]);
  });

  it("writes Infinity as null, keeps quoted commas, line breaks and quotes", () => {
    expect(records('x,y\nInfinity,"a, ""b""\nc"')).toEqual([{ x: null, y: 'a, "b"\nc' }]);
  });

  it("orders integer column names first and keeps the later of two equal names in the first place", () => {
    const outcome = csvToJson("b,2,a,b,1\n1,2,3,4,5");
    expect(outcome.ok && outcome.text.replace(/\s+/g, "")).toBe('[{"1":5,"2":2,"b":4,"a":3}]');
  });

  it("keeps a column named __proto__ as a member", () => {
    expect(records("__proto__,x\n1,2")).toEqual([JSON.parse('{"__proto__":1,"x":2}')]);
  });

  it.each([["name,age"], ["name,age\n"], ["\n"]])("fails for %j with the header-and-data-row message", (input) => {
    expect(csvToJson(input)).toEqual({ ok: false, message: TOO_FEW_ROWS_MESSAGE });
  });

  it("reports unbalanced quotes instead of reading the rest of the text into one field", () => {
    expect(csvToJson('a,b\n1,"two\n3,4')).toEqual({ ok: false, message: unclosedQuoteMessage(2) });
  });
});
