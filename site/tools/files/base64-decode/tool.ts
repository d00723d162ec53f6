import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/files/base64-decode",
  title: "Base64 Decode",
  description: "Decode Base64 encoded strings back to text or download as a file.",
  page: () => import("./Base64Decode"),
};
