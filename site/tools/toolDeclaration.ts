import type { ComponentType } from "react";

export interface ToolPageModule {
  readonly default: ComponentType;
}

/** What a tool folder's `tool.ts` declares, and what the route registry holds for each tool page. */
export interface ToolDeclaration {
  /** "/<category slug>/<tool slug>" */
  readonly route: string;
  /** The title shown in the tool page frame. */
  readonly title: string;
  readonly description?: string;
  /** The tool's workspace, loaded when its page is shown. */
  readonly page?: () => Promise<ToolPageModule>;
}
