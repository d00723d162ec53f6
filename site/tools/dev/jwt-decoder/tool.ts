import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/dev-utilities/jwt-decoder",
  title: "JWT Decoder",
  description: "Decode and inspect JSON Web Tokens. View header, payload, and signature data securely in your browser.",
  page: () => import("./JwtDecoder"),
};
