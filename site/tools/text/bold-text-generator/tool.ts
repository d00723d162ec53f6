import type { ToolDeclaration } from "../../toolDeclaration";
import { boldTextPage } from "../unicodeStyles/stylePages";
import { stylePageTool } from "../unicodeStyles/stylePageTool";

export const tool: ToolDeclaration = stylePageTool(boldTextPage, () => import("./BoldTextGenerator"));
