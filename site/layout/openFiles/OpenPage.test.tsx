// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { createBrowserRouter, RouterProvider } from "react-router";
import { afterEach, describe, expect, it, vi } from "vitest";
import { FileDropZone } from "../../frame/widgets/FileDropZone";
import OpenPage, { NOTHING_OPENED_MESSAGE } from "./OpenPage";
import { clearPendingFiles } from "./pendingFiles";

const pdfBytes = new TextEncoder().encode("%PDF-1.7 opened from the file manager");

/** The window's answers for batch 3: a readable PDF, a missing file and a file no tool takes. */
function windowAnswers(url: string): Response {
  if (url === "/__opened/3/index.json") {
    return Response.json({
      files: [
        { name: "Quarterly report.pdf", size: pdfBytes.byteLength, type: "application/pdf", url: "/__opened/3/0" },
        { name: "gone.pdf", error: "No such file" },
        { name: "backup.zip", size: 5_000_000, type: "application/zip", url: "/__opened/3/2" },
      ],
    });
  }
  if (url === "/__opened/3/0") return new Response(pdfBytes, { headers: { "Content-Type": "application/pdf" } });
  return new Response("Not found", { status: 404 });
}

/** jsdom's File has no arrayBuffer(). */
function bytesOf(file: File): Promise<ArrayBuffer> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result as ArrayBuffer);
    reader.onerror = () => reject(reader.error);
    reader.readAsArrayBuffer(file);
  });
}

function showAt(address: string, onMergeFiles: (files: File[]) => void = () => undefined) {
  window.history.replaceState(null, "", address);
  const router = createBrowserRouter([
    { path: "/open", Component: OpenPage },
    {
      path: "/pdf-editors/merge-pdf",
      Component: () => <FileDropZone accept="application/pdf" multiple onFilesSelected={onMergeFiles} />,
    },
  ]);
  render(<RouterProvider router={router} />);
}

afterEach(() => {
  cleanup();
  clearPendingFiles();
  vi.unstubAllGlobals();
});

describe("the open page", () => {
  it("says nothing is opened without a batch, and when the batch is not there (a browser)", async () => {
    const fetch = vi.fn(async (url: string) => windowAnswers(url));
    vi.stubGlobal("fetch", fetch);
    showAt("/open");
    expect(await screen.findByText(NOTHING_OPENED_MESSAGE)).toBeTruthy();
    expect(fetch).not.toHaveBeenCalled();

    cleanup();
    showAt("/open?batch=9");
    expect(await screen.findByText(NOTHING_OPENED_MESSAGE)).toBeTruthy();
    expect(fetch).toHaveBeenCalledWith("/__opened/9/index.json", expect.anything());
  });

  it("lists the batch's files and their tools, and reads a file only once a tool is chosen", async () => {
    const fetch = vi.fn(async (url: string) => windowAnswers(url));
    vi.stubGlobal("fetch", fetch);
    const onMergeFiles = vi.fn<(files: File[]) => void>();
    showAt("/open?batch=3", onMergeFiles);

    expect(await screen.findByText("Quarterly report.pdf")).toBeTruthy();
    const statuses = [...document.querySelectorAll(".open-files-status")].map((line) => line.textContent);
    expect(statuses).toEqual(["37 bytes · PDF document", "No such file", "4.8 MB · No tool here opens this kind of file."]);
    const tools = [...document.querySelectorAll(".open-files-tool .tool-card-name")].map((name) => name.textContent);
    expect(tools.slice(0, 4)).toEqual(["Merge PDF", "Split PDF", "PDF Compress", "PDF to Image"]);
    expect(fetch.mock.calls.map(([url]) => url)).toEqual(["/__opened/3/index.json"]);

    await act(async () => {
      fireEvent.click(screen.getByText("Merge PDF"));
    });
    await waitFor(() => expect(onMergeFiles).toHaveBeenCalledTimes(1));
    expect(window.location.pathname).toBe("/pdf-editors/merge-pdf");
    const [given] = onMergeFiles.mock.calls[0]![0];
    expect(given).toMatchObject({ name: "Quarterly report.pdf", type: "application/pdf", size: pdfBytes.byteLength });
    expect([...new Uint8Array(await bytesOf(given!))]).toEqual([...pdfBytes]);
  });

  it("stays on the chooser with the reason when a chosen file cannot be read", async () => {
    vi.stubGlobal("fetch", async (url: string) =>
      url.endsWith("index.json")
        ? Response.json({ files: [{ name: "moved.pdf", size: 10, type: "application/pdf", url: "/__opened/4/0" }] })
        : new Response("Not found", { status: 404 }),
    );
    showAt("/open?batch=4");
    fireEvent.click(await screen.findByText("Split PDF"));
    expect((await screen.findByRole("alert")).textContent).toBe("moved.pdf could not be read (404).");
    expect(window.location.pathname).toBe("/open");
  });
});
