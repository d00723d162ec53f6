// @vitest-environment jsdom
import { cleanup, fireEvent, render } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { FileDropZone, type FileDropZoneProps } from "./FileDropZone";

const photo = (name: string) => new File(["pixels"], name, { type: "image/png" });

function renderZone(props: Partial<FileDropZoneProps> = {}) {
  const onFilesSelected = vi.fn<(files: File[]) => void>();
  const { container } = render(<FileDropZone accept="image/*" onFilesSelected={onFilesSelected} {...props} />);
  const zone = container.querySelector<HTMLElement>(".file-drop-zone")!;
  const input = container.querySelector<HTMLInputElement>('input[type="file"]')!;
  return { zone, input, onFilesSelected };
}

/** jsdom has no DragEvent: a mouse event carries the related target, the data transfer is attached. */
function drag(target: Element, type: string, { files = [] as File[], relatedTarget = null as Element | null } = {}) {
  const event = new MouseEvent(type, { bubbles: true, cancelable: true, relatedTarget });
  Object.defineProperty(event, "dataTransfer", { value: { files, dropEffect: "none" } });
  fireEvent(target, event);
  return event;
}

const isHighlighted = (zone: HTMLElement) => zone.classList.contains("highlighted");

afterEach(cleanup);

describe("FileDropZone", () => {
  it("shows the icon and the default texts, with the accept filter on the chooser", () => {
    const { zone, input } = renderZone();
    expect(zone.textContent).toBe("📄Choose Filesor drag and drop them here");
    expect(input.accept).toBe("image/*");
  });

  it("passes only the first of three dropped files when maxFiles is 1", () => {
    const { zone, onFilesSelected } = renderZone({ maxFiles: 1 });
    const files = [photo("a.png"), photo("b.png"), photo("c.png")];
    expect(drag(zone, "drop", { files }).defaultPrevented).toBe(true);
    expect(onFilesSelected).toHaveBeenCalledExactlyOnceWith([files[0]]);
  });

  it("passes every dropped file, unchecked against accept, when there is no maxFiles", () => {
    const { zone, onFilesSelected } = renderZone({ multiple: false });
    const document = new File(["%PDF"], "report.pdf", { type: "application/pdf" });
    drag(zone, "drop", { files: [document, photo("a.png")] });
    expect(onFilesSelected).toHaveBeenCalledExactlyOnceWith([document, expect.objectContaining({ name: "a.png" })]);
  });

  it("calls nothing for a drop without files", () => {
    const { zone, onFilesSelected } = renderZone();
    drag(zone, "drop");
    expect(onFilesSelected).not.toHaveBeenCalled();
  });

  it("highlights while files are dragged over and not after leaving or dropping", () => {
    const { zone } = renderZone();
    expect(drag(zone, "dragenter").defaultPrevented).toBe(true);
    expect(isHighlighted(zone)).toBe(true);
    // Moving onto the zone's own title fires a leave towards a child: still over the zone.
    drag(zone, "dragleave", { relatedTarget: zone.querySelector(".file-drop-title") });
    expect(isHighlighted(zone)).toBe(true);
    drag(zone, "dragleave", { relatedTarget: document.body });
    expect(isHighlighted(zone)).toBe(false);

    expect(drag(zone, "dragover").defaultPrevented).toBe(true);
    expect(isHighlighted(zone)).toBe(true);
    drag(zone, "drop", { files: [photo("a.png")] });
    expect(isHighlighted(zone)).toBe(false);
  });

  it("passes chosen files, cut to maxFiles, and nothing when the chooser gives none", () => {
    const { input, onFilesSelected } = renderZone({ maxFiles: 2 });
    fireEvent.change(input, { target: { files: [] } });
    expect(onFilesSelected).not.toHaveBeenCalled();
    const files = [photo("a.png"), photo("b.png"), photo("c.png")];
    fireEvent.change(input, { target: { files } });
    expect(onFilesSelected).toHaveBeenCalledExactlyOnceWith(files.slice(0, 2));
  });

  it.each([
    { multiple: undefined, maxFiles: undefined, several: false },
    { multiple: true, maxFiles: undefined, several: true },
    { multiple: false, maxFiles: 1, several: false },
    { multiple: false, maxFiles: 5, several: true },
  ])("lets the chooser pick several files: $several with multiple $multiple, maxFiles $maxFiles", (setting) => {
    const { input } = renderZone({ multiple: setting.multiple, maxFiles: setting.maxFiles });
    expect(input.multiple).toBe(setting.several);
  });
});
