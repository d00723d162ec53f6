import { useEffect, useId, useMemo, useState, type ReactNode } from "react";
import { useLocation } from "react-router";
import { withoutTrailingSlash } from "../catalogue/paths";
import { useUserPreferences } from "../layout/state/PreferencesProvider";
import { classNames } from "./classNames";
import { RelatedToolsSection } from "./RelatedToolsSection";
import { toolContext } from "./toolContext";
import { GuidePanel, GuideToggle } from "./ToolGuide";
import { ToolHeader } from "./ToolHeader";
import { HeaderRightSlotProvider } from "./ToolHeaderRight";
import { ToolInformation } from "./ToolInformation";
import { ToolSidebar } from "./ToolSidebar";

export interface ToolFrameProps {
  /** The page's category slug. Not read: the frame finds the category from the path. */
  readonly category: string;
  readonly toolName: string;
  readonly toolDescription: string;
  /** Shown at the right of the title; see also `ToolHeaderRight`. */
  readonly headerRight?: ReactNode;
  /** The tool's workspace. */
  readonly children?: ReactNode;
  /** While the workspace's code is still on its way: the workspace is marked busy. */
  readonly workspaceLoading?: boolean;
}

/**
 * Everything around a tool's workspace: the category's tools, breadcrumb, title, the guide
 * panel, the information section and related tools, all worked out from the current path.
 */
export function ToolFrame({ toolName, toolDescription, headerRight, children, workspaceLoading = false }: ToolFrameProps) {
  // Pre-rendering sees "/category/tool/": the page hydrates at "/category/tool".
  const pathname = withoutTrailingSlash(useLocation().pathname);
  const { category, relatedTools, recentEntry } = useMemo(() => toolContext(pathname), [pathname]);
  const [guideShown, toggleGuide] = useGuidePanelFlag(pathname);
  const [headerRightSlot, setHeaderRightSlot] = useState<HTMLDivElement | null>(null);
  const guidePanelId = useId();
  useRecentToolRecording(recentEntry);

  return (
    <div className="tool-frame">
      <ToolSidebar category={category} pathname={pathname} />
      <div className="tool-main">
        <ToolHeader
          category={category}
          toolName={toolName}
          toolDescription={toolDescription}
          headerRight={headerRight}
          headerRightRef={setHeaderRightSlot}
        />
        <div className="tool-guide-bar">
          <GuideToggle shown={guideShown} onToggle={toggleGuide} panelId={guidePanelId} />
        </div>
        <div className={classNames("tool-body", guideShown && "with-guide")}>
          <div className="tool-workspace" aria-busy={workspaceLoading || undefined}>
            <HeaderRightSlotProvider value={headerRightSlot}>{children}</HeaderRightSlotProvider>
          </div>
          <GuidePanel id={guidePanelId} shown={guideShown} toolName={toolName} relatedTools={relatedTools} />
        </div>
        <ToolInformation toolName={toolName} />
        <RelatedToolsSection category={category} relatedTools={relatedTools} />
      </div>
    </div>
  );
}

/** Shown at first on every tool page, and again after moving to another one. */
function useGuidePanelFlag(pathname: string): [shown: boolean, toggle: () => void] {
  const [guide, setGuide] = useState({ pathname, shown: true });
  if (guide.pathname !== pathname) setGuide({ pathname, shown: true });
  const shown = guide.pathname === pathname ? guide.shown : true;
  return [shown, () => setGuide({ pathname, shown: !shown })];
}

function useRecentToolRecording(recentEntry: string | undefined): void {
  const { addRecentTool } = useUserPreferences();
  useEffect(() => {
    if (recentEntry !== undefined) addRecentTool(recentEntry);
  }, [recentEntry, addRecentTool]);
}
