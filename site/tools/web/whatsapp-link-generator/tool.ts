import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/web-utilities/whatsapp-link-generator",
  title: "WhatsApp Link Generator",
  description: "Generate a direct WhatsApp chat link (wa.me) with a pre-filled message. No need to save the contact first.",
  page: () => import("./WhatsappLinkGenerator"),
};
