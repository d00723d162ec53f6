import type { ToolDeclaration } from "../../toolDeclaration";
import { superscriptTextPage } from "../unicodeStyles/stylePages";
import { stylePageTool } from "../unicodeStyles/stylePageTool";

export const tool: ToolDeclaration = stylePageTool(superscriptTextPage, () => import("./SuperscriptTextGenerator"));
