// @vitest-environment jsdom
import { act, cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import ScreenResolutionChecker from "./ScreenResolutionChecker";

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

const tileValue = (container: HTMLElement, name: string) =>
  [...container.querySelectorAll(".result-item")]
    .find((item) => item.querySelector(".result-label")?.textContent?.endsWith(name))
    ?.querySelector(".result-value")?.textContent;

describe("ScreenResolutionChecker", () => {
  it("re-reads the window on resize and orientation change, and stops listening when left", () => {
    const added = vi.spyOn(window, "addEventListener");
    const removed = vi.spyOn(window, "removeEventListener");
    Object.assign(window, { innerWidth: 1280, innerHeight: 800 });
    const { container, unmount } = render(<ScreenResolutionChecker />);
    expect(tileValue(container, "Viewport Size")).toBe("1280 × 800");
    expect(tileValue(container, "Device Type")).toBe("Desktop");

    act(() => {
      Object.assign(window, { innerWidth: 767, innerHeight: 900 });
      window.dispatchEvent(new Event("resize"));
    });
    expect(tileValue(container, "Viewport Size")).toBe("767 × 900");
    expect(tileValue(container, "Device Type")).toBe("Mobile");
    expect(tileValue(container, "Orientation")).toBe("Portrait");

    act(() => {
      Object.assign(window, { innerWidth: 1000, innerHeight: 700 });
      window.dispatchEvent(new Event("orientationchange"));
    });
    expect(tileValue(container, "Device Type")).toBe("Tablet");

    const listeners = (spy: typeof added) =>
      spy.mock.calls.filter(([type]) => type === "resize" || type === "orientationchange").map(([type, listener]) => [type, listener]);
    expect(listeners(added)).toHaveLength(2);
    unmount();
    expect(listeners(removed)).toEqual(listeners(added));
  });
});
