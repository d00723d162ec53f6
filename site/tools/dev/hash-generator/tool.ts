import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/dev-utilities/hash-generator",
  title: "Hash Generator",
  description: "Generate SHA-1, SHA-256, SHA-384, and SHA-512 hashes from text instantly in your browser.",
  page: () => import("./HashGenerator"),
};
