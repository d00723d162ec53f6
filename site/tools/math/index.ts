import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Arithmetic calculators

// Unit converter and geometry

// Number theory and statistics

// Number representation converters

// Health and shopping calculators

export const mathTools: readonly ToolDeclaration[] = [
  // Arithmetic calculators
  // Unit converter and geometry
  // Number theory and statistics
  // Number representation converters
  // Health and shopping calculators
];
