import { renderToReadableStream } from "react-dom/server";
import { expect, it } from "vitest";
import { ToolFrame } from "./ToolFrame";

async function renderComplete(element: React.ReactElement): Promise<string> {
  const stream = await renderToReadableStream(element);
  await stream.allReady;
  return new Response(stream).text();
}

it("renders the title, the description and the lazily loaded page in full", async () => {
  const html = await renderComplete(
    <ToolFrame
      tool={{
        route: "/text-tools/case-converter",
        title: "Case Converter",
        description: "Convert text case",
        page: async () => ({ default: () => <textarea aria-label="Input" /> }),
      }}
    />,
  );
  expect(html).toContain("<h1>Case Converter</h1>");
  expect(html).toContain("<p>Convert text case</p>");
  expect(html).toContain('<textarea aria-label="Input"></textarea>');
});

it("shows only the title for a page with neither description nor workspace", async () => {
  const html = await renderComplete(<ToolFrame tool={{ route: "/web-utilities/utm-builder", title: "UTM Builder" }} />);
  expect(html).toBe("<h1>UTM Builder</h1>");
});
