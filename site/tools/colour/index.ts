import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Colour model page and colour schemes

// Gradient and random colours

export const colourTools: readonly ToolDeclaration[] = [
  // Colour model page and colour schemes
  // Gradient and random colours
];
