import { Suspense, useEffect, useState } from "react";
import { useParams } from "react-router";
import { NotFound } from "../layout/NotFound";
import { findToolRoute } from "../routeRegistry";
import { lazyToolPage } from "./lazyToolPage";
import type { ToolDeclaration } from "../tools/toolDeclaration";
import { ToolFrame } from "./ToolFrame";

/** The route module of every tool page: the frame around the tool's lazily loaded workspace. */
export default function ToolPage() {
  const { category = "", tool: toolSlug = "" } = useParams();
  const tool = findToolRoute(category, toolSlug);
  if (!tool) return <NotFound />;
  return <LoadedToolPage tool={tool} category={category} />;
}

function LoadedToolPage({ tool, category }: { tool: ToolDeclaration; category: string }) {
  const Workspace = lazyToolPage(tool);
  // Set once the workspace has loaded and run in this page (never while pre-rendering).
  const [runningRoute, setRunningRoute] = useState<string>();
  return (
    <ToolFrame
      category={category}
      toolName={tool.title}
      toolDescription={tool.description ?? ""}
      workspaceLoading={Workspace !== undefined && runningRoute !== tool.route}
    >
      {Workspace && (
        // A boundary per tool: moving to another tool shows the new frame at once, not only once its workspace has loaded.
        <Suspense key={tool.route} fallback={null}>
          <Workspace />
          <WhenMounted route={tool.route} onMounted={setRunningRoute} />
        </Suspense>
      )}
    </ToolFrame>
  );
}

/** Reports that the Suspense boundary around it has resolved and the route's workspace is live. */
function WhenMounted({ route, onMounted }: { route: string; onMounted: (route: string) => void }) {
  useEffect(() => onMounted(route), [route, onMounted]);
  return null;
}
