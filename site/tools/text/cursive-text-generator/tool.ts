import type { ToolDeclaration } from "../../toolDeclaration";
import { cursiveTextPage } from "../unicodeStyles/stylePages";
import { stylePageTool } from "../unicodeStyles/stylePageTool";

export const tool: ToolDeclaration = stylePageTool(cursiveTextPage, () => import("./CursiveTextGenerator"));
