import { Suspense } from "react";
import { useParams } from "react-router";
import { NotFound } from "../layout/NotFound";
import { findToolRoute } from "../routeRegistry";
import { lazyToolPage } from "./lazyToolPage";
import { ToolFrame } from "./ToolFrame";

/** The route module of every tool page: the frame around the tool's lazily loaded workspace. */
export default function ToolPage() {
  const { category = "", tool: toolSlug = "" } = useParams();
  const tool = findToolRoute(category, toolSlug);
  if (!tool) return <NotFound />;
  const Workspace = lazyToolPage(tool);
  return (
    <ToolFrame category={category} toolName={tool.title} toolDescription={tool.description ?? ""}>
      {Workspace && (
        // A boundary per tool: moving to another tool shows the new frame at once, not only once its workspace has loaded.
        <Suspense key={tool.route} fallback={null}>
          <Workspace />
        </Suspense>
      )}
    </ToolFrame>
  );
}
