import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Colour model page and colour schemes
import { tool as hexToColor } from "./hex-to-color/tool";
import { tool as analogousColorScheme } from "./analogous-color-scheme/tool";
import { tool as complementaryColor } from "./complementary-color/tool";
import { tool as splitComplementaryColors } from "./split-complementary-colors/tool";
import { tool as triadColorScheme } from "./triad-color-scheme/tool";
import { tool as invertColor } from "./invert-color/tool";

// Gradient and random colours
import { tool as gradientGenerator } from "./gradient-generator/tool";
import { tool as randomColor } from "./random-color/tool";

export const colourTools: readonly ToolDeclaration[] = [
  // Colour model page and colour schemes
  hexToColor,
  analogousColorScheme,
  complementaryColor,
  splitComplementaryColors,
  triadColorScheme,
  invertColor,
  // Gradient and random colours
  gradientGenerator,
  randomColor,
];
