import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/randomness/password-generator",
  title: "Password Generator",
  description:
    "Generate secure random passwords with customizable character sets. Ambiguous characters (O/0, l/1) are excluded.",
  page: () => import("./PasswordGenerator"),
};
