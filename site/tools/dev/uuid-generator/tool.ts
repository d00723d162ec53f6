import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/dev-utilities/uuid-generator",
  title: "UUID Generator",
  description: "Generate random UUID v4 identifiers instantly.",
  page: () => import("./UuidGenerator"),
};
