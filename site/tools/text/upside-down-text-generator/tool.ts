import type { ToolDeclaration } from "../../toolDeclaration";
import { upsideDownTextPage } from "../unicodeStyles/stylePages";
import { stylePageTool } from "../unicodeStyles/stylePageTool";

export const tool: ToolDeclaration = stylePageTool(upsideDownTextPage, () => import("./UpsideDownTextGenerator"));
