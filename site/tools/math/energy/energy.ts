// The body measurements, activity level and Mifflin-St Jeor energy figures shared by the calorie and
// TDEE calculators.

import { groupedCount, parseFloating, parseLeadingInteger } from "../../kits/numbers";

export type Gender = "male" | "female";
export type HeightUnit = "cm" | "ftin";
export type WeightUnit = "kg" | "lbs";

/** The form's texts and choices as the user left them. */
export interface EnergyInputs {
  readonly ageText: string;
  readonly gender: Gender;
  readonly heightUnit: HeightUnit;
  readonly heightCmText: string;
  readonly feetText: string;
  readonly inchesText: string;
  readonly weightUnit: WeightUnit;
  readonly weightText: string;
  /** The activity level's multiplier, one of `ACTIVITY_MULTIPLIERS`. */
  readonly activityMultiplier: number;
}

/** The activity levels' multipliers, least active first; each page names them its own way. */
export const ACTIVITY_MULTIPLIERS = [1.2, 1.375, 1.55, 1.725, 1.9] as const;

export const INITIAL_ENERGY_INPUTS: EnergyInputs = {
  ageText: "",
  gender: "male",
  heightUnit: "cm",
  heightCmText: "",
  feetText: "",
  inchesText: "",
  weightUnit: "kg",
  weightText: "",
  activityMultiplier: ACTIVITY_MULTIPLIERS[0],
};

const CM_PER_INCH = 2.54;
const KG_PER_POUND = 0.453592;

export interface Body {
  readonly age: number;
  readonly gender: Gender;
  readonly heightCm: number;
  readonly weightKg: number;
}

/** The measurements in years, centimetres and kilograms; undefined unless all three are above 0. */
export function readBody(inputs: EnergyInputs): Body | undefined {
  const age = parseLeadingInteger(inputs.ageText);
  const heightCm =
    inputs.heightUnit === "cm"
      ? parseFloating(inputs.heightCmText)
      : (12 * (parseFloating(inputs.feetText) ?? 0) + (parseFloating(inputs.inchesText) ?? 0)) * CM_PER_INCH;
  const weight = parseFloating(inputs.weightText);
  const weightKg = weight !== undefined && inputs.weightUnit === "lbs" ? weight * KG_PER_POUND : weight;
  if (age === undefined || heightCm === undefined || weightKg === undefined) return undefined;
  if (!(age > 0 && heightCm > 0 && weightKg > 0)) return undefined;
  return { age, gender: inputs.gender, heightCm, weightKg };
}

/** Mifflin-St Jeor basal metabolic rate in calories a day. */
export function basalMetabolicRate({ age, gender, heightCm, weightKg }: Body): number {
  return 10 * weightKg + 6.25 * heightCm - 5 * age + (gender === "male" ? 5 : -161);
}

export interface Energy {
  readonly gender: Gender;
  readonly activityMultiplier: number;
  readonly bmr: number;
  /** BMR × the activity multiplier, unrounded. */
  readonly maintenance: number;
}

/** The BMR and maintenance calories for the form; undefined while a measurement is missing or not above 0. */
export function computeEnergy(inputs: EnergyInputs): Energy | undefined {
  const body = readBody(inputs);
  if (body === undefined) return undefined;
  const bmr = basalMetabolicRate(body);
  return {
    gender: body.gender,
    activityMultiplier: inputs.activityMultiplier,
    bmr,
    maintenance: bmr * inputs.activityMultiplier,
  };
}

/** The nearest whole number, a half going up (2008.5 → 2009). */
export function roundHalfUp(value: number): number {
  // + 0 turns the -0 of a value just below zero into 0, which would otherwise be written "-0".
  return Math.round(value) + 0;
}

/** "2,009 cal/day" */
export function calorieText(calories: number): string {
  return `${groupedCount(roundHalfUp(calories))} cal/day`;
}

/** The daily calories for losing or gaining weight. */
export const CALORIE_DEFICIT = 500;

/** "Mifflin-St Jeor: BMR = 10×weight(kg) + 6.25×height(cm) − 5×age + 5" (or "− 161") */
export function mifflinStJeorLine(gender: Gender): string {
  return `Mifflin-St Jeor: BMR = 10×weight(kg) + 6.25×height(cm) − 5×age ${gender === "male" ? "+ 5" : "− 161"}`;
}
