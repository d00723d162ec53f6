import { Suspense } from "react";
import type { ToolDeclaration } from "../tools/toolDeclaration";
import { lazyToolPage } from "./lazyToolPage";

export function ToolFrame({ tool }: { tool: ToolDeclaration }) {
  const Page = lazyToolPage(tool);
  return (
    <>
      <h1>{tool.title}</h1>
      {tool.description && <p>{tool.description}</p>}
      {Page && (
        <Suspense fallback={null}>
          <Page />
        </Suspense>
      )}
    </>
  );
}
