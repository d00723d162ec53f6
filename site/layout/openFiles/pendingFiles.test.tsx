// @vitest-environment jsdom
import { act, cleanup, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { FileDropZone, type FileDropZoneProps } from "../../frame/widgets/FileDropZone";
import { clearPendingFiles, handOverFiles, hasPendingFiles } from "./pendingFiles";

const MERGE = "/pdf-editors/merge-pdf";
const pdf = (name: string) => new File(["%PDF-1.7"], name, { type: "application/pdf" });
const png = (name: string) => new File(["pixels"], name, { type: "image/png" });

function zone(props: Partial<FileDropZoneProps> = {}) {
  const onFilesSelected = vi.fn<(files: File[]) => void>();
  return { element: <FileDropZone accept="application/pdf" onFilesSelected={onFilesSelected} {...props} />, onFilesSelected };
}

beforeEach(() => {
  window.history.replaceState(null, "", MERGE);
});

afterEach(() => {
  cleanup();
  clearPendingFiles();
  vi.useRealTimers();
});

describe("files handed over to a tool page's drop zone", () => {
  it("are given to the zone as it shows, as a drop would, and only once", () => {
    const files = [pdf("a.pdf"), pdf("b.pdf")];
    handOverFiles(MERGE, files);
    const first = zone({ multiple: true });
    render(first.element);
    expect(first.onFilesSelected).toHaveBeenCalledExactlyOnceWith(files);
    expect(hasPendingFiles(MERGE)).toBe(false);

    cleanup();
    const again = zone({ multiple: true });
    render(again.element);
    expect(again.onFilesSelected).not.toHaveBeenCalled();
  });

  it("are kept from a zone whose accept list refuses them, and cut to one or to maxFiles", () => {
    handOverFiles(MERGE, [png("photo.png"), pdf("a.pdf"), pdf("b.pdf"), pdf("c.pdf")]);
    const single = zone();
    render(single.element);
    expect(single.onFilesSelected).toHaveBeenCalledExactlyOnceWith([expect.objectContaining({ name: "a.pdf" })]);

    cleanup();
    handOverFiles(MERGE, [pdf("a.pdf"), pdf("b.pdf"), pdf("c.pdf")]);
    const two = zone({ maxFiles: 2 });
    render(two.element);
    expect(two.onFilesSelected.mock.calls[0]![0].map((file) => file.name)).toEqual(["a.pdf", "b.pdf"]);

    cleanup();
    handOverFiles(MERGE, [png("photo.png")]);
    const refusing = zone();
    render(refusing.element);
    expect(refusing.onFilesSelected).not.toHaveBeenCalled();
  });

  it("go to the page they were handed to only", () => {
    handOverFiles("/pdf-editors/split-pdf", [pdf("a.pdf")]);
    const other = zone();
    render(other.element);
    expect(other.onFilesSelected).not.toHaveBeenCalled();
    expect(hasPendingFiles("/pdf-editors/split-pdf/")).toBe(true);
  });

  it("are shared in turn by two zones of a page, and what neither took is let go once the page has shown", () => {
    vi.useFakeTimers();
    handOverFiles(MERGE, [png("first.png"), png("second.png"), png("third.png")]);
    const left = zone({ accept: "image/*" });
    const right = zone({ accept: "image/*" });
    render(
      <>
        {left.element}
        {right.element}
      </>,
    );
    expect(left.onFilesSelected).toHaveBeenCalledExactlyOnceWith([expect.objectContaining({ name: "first.png" })]);
    expect(right.onFilesSelected).toHaveBeenCalledExactlyOnceWith([expect.objectContaining({ name: "second.png" })]);
    expect(hasPendingFiles(MERGE)).toBe(true);
    act(() => vi.runAllTimers());
    expect(hasPendingFiles(MERGE)).toBe(false);
    const later = zone({ accept: "image/*" });
    render(later.element);
    expect(later.onFilesSelected).not.toHaveBeenCalled();
  });

  it("reach a zone already shown when they are handed to its own page", () => {
    const shown = zone({ multiple: true });
    render(shown.element);
    expect(shown.onFilesSelected).not.toHaveBeenCalled();
    const files = [pdf("late.pdf")];
    act(() => handOverFiles(`${MERGE}/`, files));
    expect(shown.onFilesSelected).toHaveBeenCalledExactlyOnceWith(files);
    act(() => handOverFiles("/pdf-editors/split-pdf", files));
    expect(shown.onFilesSelected).toHaveBeenCalledTimes(1);
  });
});

describe("a text file handed over to a text tool", () => {
  it("fills the tool's text area as a paste would, leaving a file of another kind to a drop zone", async () => {
    const { TextInputSection } = await import("../../frame/widgets/TextInputSection");
    const onValueChange = vi.fn<(text: string) => void>();
    const notes = new File(["first line\nsecond line"], "notes.txt", { type: "text/plain" });
    handOverFiles(MERGE, [pdf("a.pdf"), notes]);
    render(<TextInputSection rows={4} placeholder="Text" value="" onValueChange={onValueChange} />);
    const pdfZone = zone();
    render(pdfZone.element);
    expect(pdfZone.onFilesSelected).toHaveBeenCalledExactlyOnceWith([expect.objectContaining({ name: "a.pdf" })]);
    await vi.waitFor(() => expect(onValueChange).toHaveBeenCalledExactlyOnceWith("first line\nsecond line"));
  });
});
