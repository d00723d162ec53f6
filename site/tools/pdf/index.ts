import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Merge, split, remove and reorder

// Rotate, resize and crop

export const pdfTools: readonly ToolDeclaration[] = [
  // Merge, split, remove and reorder
  // Rotate, resize and crop
];
