import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Random value generators
import { tool as randomNumberGenerator } from "./random-number-generator/tool";
import { tool as randomStringGenerator } from "./random-string-generator/tool";
import { tool as passwordGenerator } from "./password-generator/tool";
import { tool as randomLetterGenerator } from "./random-letter-generator/tool";
import { tool as randomNameGenerator } from "./random-name-generator/tool";
import { tool as randomColorPicker } from "./random-color-picker/tool";

// Random pickers and games of chance
import { tool as randomChoiceGenerator } from "./random-choice-generator/tool";
import { tool as randomDecisionMaker } from "./random-decision-maker/tool";
import { tool as teamGenerator } from "./team-generator/tool";
import { tool as coinFlipper } from "./coin-flipper/tool";
import { tool as diceRoller } from "./dice-roller/tool";

export const randomTools: readonly ToolDeclaration[] = [
  // Random value generators
  randomNumberGenerator,
  randomStringGenerator,
  passwordGenerator,
  randomLetterGenerator,
  randomNameGenerator,
  randomColorPicker,
  // Random pickers and games of chance
  randomChoiceGenerator,
  randomDecisionMaker,
  teamGenerator,
  coinFlipper,
  diceRoller,
];
