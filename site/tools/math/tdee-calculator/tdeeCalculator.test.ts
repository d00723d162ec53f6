import { expect, it } from "vitest";
import { INITIAL_ENERGY_INPUTS, type EnergyInputs } from "../energy/energy";
import { energyExpenditure, tdeeFormulaLine } from "./tdeeCalculator";

const inputs: EnergyInputs = { ...INITIAL_ENERGY_INPUTS, ageText: "25", heightCmText: "175", weightText: "70" };

it("splits each target's whole calories into protein, carbs and fat", () => {
  expect(energyExpenditure(inputs)).toEqual({
    bmr: "1,674 cal/day",
    tdee: "2,009 cal/day",
    targets: [
      { heading: "🔻 Weight Loss (−500 cal): 1,509 cal/day", protein: "132g", carbs: "132g", fat: "50g" },
      { heading: "⚖️ Maintain Weight: 2,009 cal/day", protein: "126g", carbs: "251g", fat: "56g" },
      { heading: "🔺 Weight Gain (+500 cal): 2,509 cal/day", protein: "188g", carbs: "282g", fat: "70g" },
    ],
  });
});

it.each<[number, string]>([
  [1.375, "1.375"],
  [1.55, "1.55"],
  [1.725, "1.725"],
  [1.9, "1.9"],
])("names the multiplier %d plainly in the formula line", (activityMultiplier, text) => {
  expect(tdeeFormulaLine({ gender: "female", activityMultiplier })).toBe(
    `Mifflin-St Jeor: BMR = 10×weight(kg) + 6.25×height(cm) − 5×age − 161 | TDEE = BMR × Activity Multiplier (${text})`,
  );
});

it("gives nothing while a measurement is missing", () => {
  expect(energyExpenditure({ ...inputs, heightCmText: "" })).toBeUndefined();
});
