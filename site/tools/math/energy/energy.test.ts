import { describe, expect, it } from "vitest";
import { basalMetabolicRate, calorieText, INITIAL_ENERGY_INPUTS, readBody, type EnergyInputs } from "./energy";

const metric: EnergyInputs = { ...INITIAL_ENERGY_INPUTS, ageText: "25", heightCmText: "175", weightText: "70" };

describe("reading the body measurements", () => {
  it("converts feet, inches and pounds", () => {
    const body = readBody({
      ...metric,
      heightUnit: "ftin",
      feetText: "5",
      inchesText: "9",
      weightUnit: "lbs",
      weightText: "154",
    });
    expect(body?.heightCm).toBeCloseTo(175.26, 10);
    expect(body?.weightKg).toBeCloseTo(69.853168, 10);
  });

  it("reads the age as its leading integer and keeps the texts of the other unit aside", () => {
    expect(readBody({ ...metric, ageText: "25.9", feetText: "abc" })).toEqual({
      age: 25,
      gender: "male",
      heightCm: 175,
      weightKg: 70,
    });
  });

  it.each<[string, Partial<EnergyInputs>, number]>([
    ["empty feet", { heightUnit: "ftin", feetText: "", inchesText: "70" }, 177.8],
    ["unreadable inches", { heightUnit: "ftin", feetText: "6", inchesText: "x" }, 182.88],
  ])("counts %s as 0", (_, change, heightCm) => {
    expect(readBody({ ...metric, ...change })?.heightCm).toBeCloseTo(heightCm, 10);
  });

  it.each<[string, Partial<EnergyInputs>]>([
    ["age 0", { ageText: "0" }],
    ["a negative age", { ageText: "-3" }],
    ["an empty age", { ageText: "" }],
    ["an empty weight", { weightText: "" }],
    ["a weight of 0 pounds", { weightUnit: "lbs", weightText: "0" }],
    ["an unreadable height", { heightCmText: "tall" }],
    ["a height of 0 cm", { heightCmText: "0" }],
    ["empty feet and inches", { heightUnit: "ftin", feetText: "", inchesText: "" }],
    ["negative feet", { heightUnit: "ftin", feetText: "-5", inchesText: "9" }],
  ])("gives nothing for %s", (_, change) => {
    expect(readBody({ ...metric, ...change })).toBeUndefined();
  });
});

it.each<["male" | "female", number]>([
  ["male", 1673.75],
  ["female", 1507.75],
])("Mifflin-St Jeor BMR, %s", (gender, bmr) => {
  expect(basalMetabolicRate({ age: 25, gender, heightCm: 175, weightKg: 70 })).toBe(bmr);
});

it.each<[number, string]>([
  [2008.5, "2,009 cal/day"],
  [1673.75, "1,674 cal/day"],
  [1508.49, "1,508 cal/day"],
  [-0.4, "0 cal/day"],
  [-2.5, "-2 cal/day"],
  [12345678, "12,345,678 cal/day"],
])("%d is written %s", (calories, text) => {
  expect(calorieText(calories)).toBe(text);
});
