import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/files/base64-encode",
  title: "Base64 Encode",
  description: "Encode text or files to Base64 format.",
  page: () => import("./Base64Encode"),
};
