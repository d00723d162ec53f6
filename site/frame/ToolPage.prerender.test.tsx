import { renderToReadableStream } from "react-dom/server";
import { describe, expect, it, vi } from "vitest";
import { toolPageAt } from "./toolPageFixture";

vi.mock("../routeRegistry", async () => ({
  findToolRoute: (await import("./testToolDeclarations")).findTestToolRoute,
}));

/** Renders as the pre-rendering does: waiting for every lazily loaded part. */
async function prerender(path: string): Promise<string> {
  const stream = await renderToReadableStream(toolPageAt(path));
  await stream.allReady;
  return new Response(stream).text();
}

describe("pre-rendered tool page", () => {
  it("holds the frame with the lazily loaded workspace in it", async () => {
    // Pre-rendering asks for each page with a trailing "/".
    const html = await prerender("/text-tools/text-diff/");
    expect(html).toContain('<h1 class="tool-title">Text Diff</h1>');
    expect(html).toContain('<p class="tool-description">Compare two texts</p>');
    // Busy until the page runs and the workspace's code has loaded.
    expect(html).toMatch(/<div class="tool-workspace" aria-busy="true">(<!--\$-->)?<textarea aria-label="Input"><\/textarea>/);
    expect(html).toContain('aria-label="Text Tools tools navigation"');
    expect(html).toContain('<a class="active" aria-current="page" href="/text-tools/text-diff"');
  });

  it("frames an empty workspace for a tool not built yet", async () => {
    const html = await prerender("/web-utilities/utm-builder");
    expect(html).toContain('<h1 class="tool-title">UTM Builder</h1>');
    expect(html).toContain('<div class="tool-workspace"></div>');
    expect(html).not.toContain('class="tool-description"');
  });
});
