import type { ToolDeclaration } from "../../toolDeclaration";
import { italicTextPage } from "../unicodeStyles/stylePages";
import { stylePageTool } from "../unicodeStyles/stylePageTool";

export const tool: ToolDeclaration = stylePageTool(italicTextPage, () => import("./ItalicTextGenerator"));
