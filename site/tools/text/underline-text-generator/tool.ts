import type { ToolDeclaration } from "../../toolDeclaration";
import { underlineTextPage } from "../unicodeStyles/stylePages";
import { stylePageTool } from "../unicodeStyles/stylePageTool";

export const tool: ToolDeclaration = stylePageTool(underlineTextPage, () => import("./UnderlineTextGenerator"));
