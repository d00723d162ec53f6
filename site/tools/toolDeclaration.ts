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
  /**
   * The tool's workspace (the module's default export), loaded when its page is shown; the frame
   * around it shows at once. A workspace puts content beside the title with `ToolHeaderRight`.
   */
  readonly page?: () => Promise<ToolPageModule>;
}
