import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Filters and effects, and the panel's geometric tools

// Resizing tools

// Crop, corners, splitting and merging

export const imageTools: readonly ToolDeclaration[] = [
  // Filters and effects, and the panel's geometric tools
  // Resizing tools
  // Crop, corners, splitting and merging
];
