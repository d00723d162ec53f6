import type { ToolDeclaration } from "../../toolDeclaration";
import { strikethroughTextPage } from "../unicodeStyles/stylePages";
import { stylePageTool } from "../unicodeStyles/stylePageTool";

export const tool: ToolDeclaration = stylePageTool(strikethroughTextPage, () => import("./StrikethroughTextGenerator"));
