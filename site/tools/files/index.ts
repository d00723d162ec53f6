import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Encoders and subtitles
import { tool as base64Encode } from "./base64-encode/tool";
import { tool as base64Decode } from "./base64-decode/tool";
import { tool as vttToSrt } from "./vtt-to-srt/tool";

// Card-number tools
import { tool as creditCardGenerator } from "./credit-card-generator/tool";
import { tool as creditCardValidator } from "./credit-card-validator/tool";

export const fileTools: readonly ToolDeclaration[] = [
  // Encoders and subtitles
  base64Encode,
  base64Decode,
  vttToSrt,
  // Card-number tools
  creditCardGenerator,
  creditCardValidator,
];
