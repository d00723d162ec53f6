import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Legal page generators
import { tool as privacyPolicyGenerator } from "./privacy-policy-generator/tool";
import { tool as termsAndConditionsGenerator } from "./terms-and-conditions-generator/tool";
import { tool as disclaimerGenerator } from "./disclaimer-generator/tool";

export const legalTools: readonly ToolDeclaration[] = [
  // Legal page generators
  privacyPolicyGenerator,
  termsAndConditionsGenerator,
  disclaimerGenerator,
];
