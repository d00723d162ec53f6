import type { ToolDeclaration } from "../../toolDeclaration";
import { fancyTextPage } from "../unicodeStyles/stylePages";
import { stylePageTool } from "../unicodeStyles/stylePageTool";

export const tool: ToolDeclaration = stylePageTool(fancyTextPage, () => import("./FancyTextGenerator"));
