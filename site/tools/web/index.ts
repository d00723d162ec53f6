import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Snippet builders
import { tool as utmBuilder } from "./utm-builder/tool";
import { tool as openGraphGenerator } from "./open-graph-generator/tool";
import { tool as faqSchemaGenerator } from "./faq-schema-generator/tool";
import { tool as whatsappLinkGenerator } from "./whatsapp-link-generator/tool";

// Environment read-outs
import { tool as browserInfo } from "./browser-info/tool";
import { tool as screenResolutionChecker } from "./screen-resolution-checker/tool";

export const webTools: readonly ToolDeclaration[] = [
  // Snippet builders
  utmBuilder,
  openGraphGenerator,
  faqSchemaGenerator,
  whatsappLinkGenerator,
  // Environment read-outs
  browserInfo,
  screenResolutionChecker,
];
