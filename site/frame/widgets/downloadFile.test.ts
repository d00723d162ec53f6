// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { downloadFile, downloadUrlLifetime } from "./downloadFile";

describe("downloadFile", () => {
  const clicks: { href: string; download: string; attached: boolean }[] = [];

  beforeEach(() => {
    vi.useFakeTimers();
    clicks.length = 0;
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
      clicks.push({ href: this.href, download: this.download, attached: this.isConnected });
    });
    URL.createObjectURL = vi.fn(() => "blob:made-for-download");
    URL.revokeObjectURL = vi.fn();
  });

  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it("saves a Blob through a temporary link and releases its object URL afterwards", () => {
    const blob = new Blob(["hello"], { type: "text/plain" });
    downloadFile(blob, "hello.txt");
    expect(URL.createObjectURL).toHaveBeenCalledWith(blob);
    expect(clicks).toEqual([{ href: "blob:made-for-download", download: "hello.txt", attached: true }]);
    expect(document.querySelector("a")).toBeNull();
    expect(URL.revokeObjectURL).not.toHaveBeenCalled();
    vi.advanceTimersByTime(downloadUrlLifetime);
    expect(URL.revokeObjectURL).toHaveBeenCalledExactlyOnceWith("blob:made-for-download");
  });

  it.each(["data:text/plain;base64,aGk=", "blob:owned-by-the-tool"])("uses %s as given and releases nothing", (url) => {
    downloadFile(url, "result.txt");
    expect(clicks).toEqual([{ href: url, download: "result.txt", attached: true }]);
    vi.runAllTimers();
    expect(URL.createObjectURL).not.toHaveBeenCalled();
    expect(URL.revokeObjectURL).not.toHaveBeenCalled();
  });
});
