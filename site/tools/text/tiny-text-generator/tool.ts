import type { ToolDeclaration } from "../../toolDeclaration";
import { tinyTextPage } from "../unicodeStyles/stylePages";
import { stylePageTool } from "../unicodeStyles/stylePageTool";

export const tool: ToolDeclaration = stylePageTool(tinyTextPage, () => import("./TinyTextGenerator"));
