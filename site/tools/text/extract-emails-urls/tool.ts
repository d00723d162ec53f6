import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-tools/extract-emails-urls",
  title: "Extract Emails & URLs",
  description: "Pull all email addresses and URLs from a block of text. Automatically deduplicates results.",
  page: () => import("./ExtractEmailsUrls"),
};
