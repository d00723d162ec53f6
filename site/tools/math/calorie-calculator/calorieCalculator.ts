import { CALORIE_DEFICIT, calorieText, computeEnergy, type EnergyInputs } from "../energy/energy";

export interface CalorieNeeds {
  readonly bmr: string;
  readonly maintenance: string;
  readonly weightLoss: string;
  readonly weightGain: string;
}

/** The daily calorie figures for the form; undefined while a measurement is missing or not above 0. */
export function calorieNeeds(inputs: EnergyInputs): CalorieNeeds | undefined {
  const energy = computeEnergy(inputs);
  if (energy === undefined) return undefined;
  return {
    bmr: calorieText(energy.bmr),
    maintenance: calorieText(energy.maintenance),
    weightLoss: calorieText(energy.maintenance - CALORIE_DEFICIT),
    weightGain: calorieText(energy.maintenance + CALORIE_DEFICIT),
  };
}
