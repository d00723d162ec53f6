import { expect, it } from "vitest";
import { INITIAL_ENERGY_INPUTS, type EnergyInputs } from "../energy/energy";
import { calorieNeeds, type CalorieNeeds } from "./calorieCalculator";

const inputs: EnergyInputs = { ...INITIAL_ENERGY_INPUTS, ageText: "25", heightCmText: "175", weightText: "70" };

it("gives the BMR, maintenance and the ±500 targets from the unrounded maintenance", () => {
  expect(calorieNeeds(inputs)).toEqual({
    bmr: "1,674 cal/day",
    maintenance: "2,009 cal/day",
    weightLoss: "1,509 cal/day",
    weightGain: "2,509 cal/day",
  });
});

it.each<[string, Partial<EnergyInputs>, Partial<CalorieNeeds>]>([
  [
    "female, moderately active",
    { gender: "female", activityMultiplier: 1.55 },
    {
      bmr: "1,508 cal/day",
      maintenance: "2,337 cal/day",
    },
  ],
  [
    "extra active",
    { activityMultiplier: 1.9 },
    { maintenance: "3,180 cal/day", weightLoss: "2,680 cal/day", weightGain: "3,680 cal/day" },
  ],
  [
    "5 ft 9 in, 154 lbs",
    { heightUnit: "ftin", feetText: "5", inchesText: "9", weightUnit: "lbs", weightText: "154" },
    { bmr: "1,674 cal/day" },
  ],
])("%s", (_, change, expected) => {
  expect(calorieNeeds({ ...inputs, ...change })).toMatchObject(expected);
});

it("gives nothing for age 0 or an empty weight", () => {
  expect(calorieNeeds({ ...inputs, ageText: "0" })).toBeUndefined();
  expect(calorieNeeds({ ...inputs, weightText: "" })).toBeUndefined();
});
