import type { ToolDeclaration } from "../../toolDeclaration";
import { glitchTextPage } from "../unicodeStyles/stylePages";
import { stylePageTool } from "../unicodeStyles/stylePageTool";

export const tool: ToolDeclaration = stylePageTool(glitchTextPage, () => import("./GlitchTextGenerator"));
