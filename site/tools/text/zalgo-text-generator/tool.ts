import type { ToolDeclaration } from "../../toolDeclaration";
import { zalgoTextPage } from "../unicodeStyles/stylePages";
import { stylePageTool } from "../unicodeStyles/stylePageTool";

export const tool: ToolDeclaration = stylePageTool(zalgoTextPage, () => import("./ZalgoTextGenerator"));
