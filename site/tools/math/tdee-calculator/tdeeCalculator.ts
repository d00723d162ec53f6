import {
  CALORIE_DEFICIT,
  calorieText,
  computeEnergy,
  mifflinStJeorLine,
  roundHalfUp,
  type EnergyInputs,
} from "../energy/energy";

/** Shares of a day's calories taken as protein, carbohydrate and fat. */
interface MacroSplit {
  readonly protein: number;
  readonly carbs: number;
  readonly fat: number;
}

const CALORIES_PER_GRAM = { protein: 4, carbs: 4, fat: 9 } as const;

const TARGETS: readonly { readonly label: string; readonly calorieChange: number; readonly split: MacroSplit }[] = [
  {
    label: "🔻 Weight Loss (−500 cal)",
    calorieChange: -CALORIE_DEFICIT,
    split: { protein: 0.35, carbs: 0.35, fat: 0.3 },
  },
  { label: "⚖️ Maintain Weight", calorieChange: 0, split: { protein: 0.25, carbs: 0.5, fat: 0.25 } },
  {
    label: "🔺 Weight Gain (+500 cal)",
    calorieChange: CALORIE_DEFICIT,
    split: { protein: 0.3, carbs: 0.45, fat: 0.25 },
  },
];

export interface TargetCard {
  /** "🔻 Weight Loss (−500 cal): 1,509 cal/day" */
  readonly heading: string;
  /** Grams, as "132g". */
  readonly protein: string;
  readonly carbs: string;
  readonly fat: string;
}

export interface EnergyExpenditure {
  readonly bmr: string;
  readonly tdee: string;
  readonly targets: readonly TargetCard[];
}

/** The TDEE and the macronutrients of each target; undefined while a measurement is missing or not above 0. */
export function energyExpenditure(inputs: EnergyInputs): EnergyExpenditure | undefined {
  const energy = computeEnergy(inputs);
  if (energy === undefined) return undefined;
  const targets = TARGETS.map(({ label, calorieChange, split }) => {
    const calories = energy.maintenance + calorieChange;
    // The grams follow the whole calories shown on the card.
    const shown = roundHalfUp(calories);
    const grams = (nutrient: keyof MacroSplit) =>
      `${roundHalfUp((shown * split[nutrient]) / CALORIES_PER_GRAM[nutrient])}g`;
    return {
      heading: `${label}: ${calorieText(calories)}`,
      protein: grams("protein"),
      carbs: grams("carbs"),
      fat: grams("fat"),
    };
  });
  return {
    bmr: calorieText(energy.bmr),
    tdee: calorieText(energy.maintenance),
    targets,
  };
}

/** The formula line for the gender and activity level selected now. */
export function tdeeFormulaLine({ gender, activityMultiplier }: Pick<EnergyInputs, "gender" | "activityMultiplier">): string {
  return `${mifflinStJeorLine(gender)} | TDEE = BMR × Activity Multiplier (${activityMultiplier})`;
}
