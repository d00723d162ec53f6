import { expect, it } from "vitest";
import { fixedDraws } from "../fixedDraws";
import { readDiceSettings, rollDice, rollLineParts, summariseRolls } from "./diceRolls";

it("rolls floor(u × sides) + 1 per die; one roll of 3 dice sums up to itself", () => {
  const rolls = rollDice({ dice: 3, sides: 6, rolls: 1 }, fixedDraws(0, 0.5, 0.999));
  expect(rolls).toEqual([{ values: [1, 4, 6], sum: 11 }]);
  expect(summariseRolls(rolls)).toEqual({ total: 11, average: "11.0", min: 11, max: 11 });
  expect(rollLineParts(rolls[0]!, 0)).toEqual(["Roll 1", "1 + 4 + 6", "= 11"]);
});

it("sums up roll sums, not single dice", () => {
  // Sums 2, 12 and 3: a die of 1 is not the minimum, a die of 6 not the maximum.
  const rolls = rollDice({ dice: 2, sides: 6, rolls: 3 }, fixedDraws(0, 0, 0.99, 0.99, 0.2, 0.1));
  expect(rolls.map((roll) => roll.sum)).toEqual([2, 12, 3]);
  expect(summariseRolls(rolls)).toEqual({ total: 17, average: "5.7", min: 2, max: 12 });
  expect(rollLineParts(rolls[2]!, 2)).toEqual(["Roll 3", "2 + 1", "= 3"]);
  // A die of 100 sides reaches 100; one die's roll has no " + ".
  const single = rollDice({ dice: 1, sides: 100, rolls: 1 }, fixedDraws(0.995));
  expect(rollLineParts(single[0]!, 0)).toEqual(["Roll 1", "100", "= 100"]);
});

it.each<[string, string, string, { dice: number; sides: number; rolls: number }]>([
  ["2", "6", "1", { dice: 2, sides: 6, rolls: 1 }],
  ["0", "1", "0", { dice: 2, sides: 2, rolls: 1 }],
  ["", "x", "", { dice: 2, sides: 6, rolls: 1 }],
  ["-1", "-1", "-1", { dice: 1, sides: 2, rolls: 1 }],
  ["25", "500", "1000", { dice: 20, sides: 100, rolls: 100 }],
  ["3.7", "12 sides", "4e2", { dice: 3, sides: 12, rolls: 4 }],
])("dice ‹%s›, sides ‹%s›, rolls ‹%s› read as %j", (dice, sides, rolls, settings) => {
  expect(readDiceSettings(dice, sides, rolls)).toEqual(settings);
});
