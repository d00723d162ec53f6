import type { ToolDeclaration, ToolPageModule } from "../tools/toolDeclaration";

/** Tool declarations for the tool page tests, in place of the route registry's. */
export const workspaceModule: ToolPageModule = { default: () => <textarea aria-label="Input" /> };
/** Resolves the case converter's workspace, which loads only when a test says so. */
export const pendingWorkspace: { resolve: (module: ToolPageModule) => void } = { resolve: () => undefined };

export const testDeclarations: Record<string, ToolDeclaration> = {
  "/text-tools/case-converter": {
    route: "/text-tools/case-converter",
    title: "Case Converter",
    description: "Convert text case",
    page: () => new Promise((resolve) => (pendingWorkspace.resolve = resolve)),
  },
  "/text-tools/text-diff": {
    route: "/text-tools/text-diff",
    title: "Text Diff",
    description: "Compare two texts",
    page: async () => workspaceModule,
  },
  "/text-tools/lorem-ipsum-generator": {
    route: "/text-tools/lorem-ipsum-generator",
    title: "Lorem Ipsum Generator",
    page: () => new Promise(() => undefined),
  },
  "/web-utilities/utm-builder": { route: "/web-utilities/utm-builder", title: "UTM Builder" },
};

/** Stands in for the route registry (mocked with it, so it must not import the tool page itself). */
export function findTestToolRoute(categorySlug: string, toolSlug: string): ToolDeclaration | undefined {
  return testDeclarations[`/${categorySlug}/${toolSlug}`];
}
