import { expect, it } from "vitest";
import { BASE_OPTIONS, convertBase } from "./numberBaseConverter";

it("lists bases 2 to 36, naming the four common ones", () => {
  expect(BASE_OPTIONS.map((option) => option.value)).toEqual(Array.from({ length: 35 }, (_, index) => index + 2));
  expect(BASE_OPTIONS.slice(0, 3).map((option) => option.label)).toEqual(["Base 2 (Binary)", "Base 3", "Base 4"]);
  expect(BASE_OPTIONS.filter((option) => option.label.includes("(")).map((option) => option.label)).toEqual([
    "Base 2 (Binary)",
    "Base 8 (Octal)",
    "Base 10 (Decimal)",
    "Base 16 (Hex)",
  ]);
  expect(BASE_OPTIONS.at(-1)?.label).toBe("Base 36");
});

it("writes 255 in the To base and in every common base", () => {
  expect(convertBase("255", 10, 2)).toEqual({
    result: "11111111",
    failed: false,
    cells: [
      { label: "Binary (2)", value: "11111111" },
      { label: "Octal (8)", value: "377" },
      { label: "Decimal (10)", value: "255" },
      { label: "Hexadecimal (16)", value: "FF" },
      { label: "Base 32", value: "7V" },
      { label: "Base 36", value: "73" },
    ],
  });
});

it.each<[string, number, number, string]>([
  ["Z", 36, 10, "35"],
  ["z", 36, 10, "35"],
  ["255", 10, 16, "FF"],
  ["255", 10, 36, "73"],
  ["-255", 10, 16, "-FF"],
  ["0xff", 16, 10, "255"],
  ["ff", 16, 32, "7V"],
  ["12 apples", 10, 3, "110"],
  ["19", 9, 10, "1"],
  ["1000000000000000000000", 10, 10, "1E+21"],
])("‹%s› from base %i to base %i gives %s", (text, from, to, result) => {
  expect(convertBase(text, from, to).result).toBe(result);
});

it.each<[string, number]>([
  ["G", 16],
  ["", 10],
  ["9", 9],
  ["1".repeat(400), 10],
])("‹%s› in base %i is no number, with no grid", (text, from) => {
  expect(convertBase(text, from, 2)).toEqual({ result: "Error: Invalid number", failed: true, cells: [] });
});
