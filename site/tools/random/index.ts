import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Random value generators

// Random pickers and games of chance

export const randomTools: readonly ToolDeclaration[] = [
  // Random value generators
  // Random pickers and games of chance
];
