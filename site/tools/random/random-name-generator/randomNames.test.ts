import { expect, it } from "vitest";
import { FEMALE_FIRST_NAMES, generateNames, LAST_NAMES, MALE_FIRST_NAMES } from "./randomNames";

const draws = (...values: number[]) => {
  let next = 0;
  return () => values[next++ % values.length]!;
};

it("holds the three lists, some names both first and last", () => {
  expect([MALE_FIRST_NAMES.length, FEMALE_FIRST_NAMES.length, LAST_NAMES.length]).toEqual([89, 92, 100]);
  expect([MALE_FIRST_NAMES.at(-1), FEMALE_FIRST_NAMES.at(-1), LAST_NAMES.at(-1)]).toEqual(["Logan", "Diana", "Jimenez"]);
  expect(FEMALE_FIRST_NAMES).toContain("Kelly");
  expect(MALE_FIRST_NAMES).toContain("James");
  expect(LAST_NAMES).toEqual(expect.arrayContaining(["Kelly", "James"]));
});

it("chooses the male list below one half, then a first and a last name", () => {
  expect(generateNames({ count: "2", gender: "any" }, draws(0.4, 0, 0, 0.5, 0, 0.999))).toEqual(["James Smith", "Mary Jimenez"]);
  expect(generateNames({ count: "1", gender: "male" }, draws(0.999, 0.2))).toEqual(["Logan Lee"]);
});

it("never gives a male first name for Female", () => {
  const firstNames = generateNames({ count: "500", gender: "female" }).map((name) => name.split(" ")[0]);
  expect(firstNames.every((name) => FEMALE_FIRST_NAMES.includes(name!))).toBe(true);
});

it.each([
  ["0", 10],
  ["", 10],
  ["3", 3],
  ["1000", 500],
])("reads a count of %j as %i names", (count, expected) => {
  expect(generateNames({ count, gender: "any" })).toHaveLength(expected);
});
