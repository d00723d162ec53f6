import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-generators/qr-code-generator",
  title: "QR Code Generator",
  description:
    "Generate a fully customized QR code with logos and patterns locally in your browser.",
  page: () => import("./QrCodeGenerator"),
};
