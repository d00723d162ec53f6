import { formatFixed, leadingIntegerInRange } from "../../kits/numbers";
import { pickIndex, type RandomSource } from "../../kits/random";

export const DICE_RANGE = { fallback: 2, min: 1, max: 20 } as const;
export const SIDES_RANGE = { fallback: 6, min: 2, max: 100 } as const;
export const ROLLS_RANGE = { fallback: 1, min: 1, max: 100 } as const;

export interface DiceSettings {
  readonly dice: number;
  readonly sides: number;
  readonly rolls: number;
}

/** The three fields, each its leading integer, its default when 0 or unreadable, then clamped. */
export function readDiceSettings(diceText: string, sidesText: string, rollsText: string): DiceSettings {
  return {
    dice: leadingIntegerInRange(diceText, DICE_RANGE),
    sides: leadingIntegerInRange(sidesText, SIDES_RANGE),
    rolls: leadingIntegerInRange(rollsText, ROLLS_RANGE),
  };
}

export interface DiceRoll {
  readonly values: readonly number[];
  readonly sum: number;
}

/** Each die shows floor(u × sides) + 1. */
export function rollDice({ dice, sides, rolls }: DiceSettings, random: RandomSource = Math.random): DiceRoll[] {
  return Array.from({ length: rolls }, () => {
    const values = Array.from({ length: dice }, () => pickIndex(sides, random) + 1);
    return { values, sum: values.reduce((total, value) => total + value, 0) };
  });
}

export interface RollSummary {
  readonly total: number;
  /** The mean roll sum with one decimal. */
  readonly average: string;
  readonly min: number;
  readonly max: number;
}

/** Sums up the roll sums (not single dice); there is at least one roll. */
export function summariseRolls(rolls: readonly DiceRoll[]): RollSummary {
  const sums = rolls.map((roll) => roll.sum);
  const total = sums.reduce((sum, value) => sum + value, 0);
  return {
    total,
    average: formatFixed(total / sums.length, 1),
    min: Math.min(...sums),
    max: Math.max(...sums),
  };
}

/** A roll's line in three parts: "Roll 2", "3 + 5", "= 8". */
export function rollLineParts(roll: DiceRoll, index: number): readonly [string, string, string] {
  return [`Roll ${index + 1}`, roll.values.join(" + "), `= ${roll.sum}`];
}
