// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { createMemoryRouter, Outlet, RouterProvider } from "react-router";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { CopyProvider, useCopy } from "../state/CopyProvider";
import { SidebarProvider } from "../state/SidebarProvider";
import { ThemeProvider } from "../state/ThemeProvider";
import { SiteLayout } from "./SiteLayout";

function CopyingPage() {
  const copyText = useCopy();
  return (
    <button type="button" onClick={() => void copyText("hello")}>
      Copy
    </button>
  );
}

function renderSite(path: string) {
  const router = createMemoryRouter(
    [
      {
        path: "/",
        element: (
          <ThemeProvider>
            <SidebarProvider>
              <CopyProvider>
                <SiteLayout>
                  <Outlet />
                </SiteLayout>
              </CopyProvider>
            </SidebarProvider>
          </ThemeProvider>
        ),
        children: [
          { index: true, element: <CopyingPage /> },
          { path: "*", element: <CopyingPage /> },
        ],
      },
    ],
    { initialEntries: [path] },
  );
  render(<RouterProvider router={router} />);
  return router;
}

const menuButton = () => screen.getByRole("button", { name: "Open navigation menu" });

beforeAll(() => {
  // jsdom lays nothing out: the category bar's measuring has nothing to measure.
  globalThis.ResizeObserver ??= class {
    observe() {}
    unobserve() {}
    disconnect() {}
  };
  Element.prototype.scrollTo ??= () => undefined;
});

afterEach(() => cleanup());

describe("navigation drawer", () => {
  it("locks the page while open and gives the focus back when Escape closes it", () => {
    renderSite("/text-tools");
    fireEvent.click(menuButton());
    expect(menuButton().getAttribute("aria-expanded")).toBe("true");
    expect(document.body.classList.contains("scroll-locked")).toBe(true);
    expect(document.activeElement).toBe(screen.getByRole("button", { name: "Close navigation menu" }));

    fireEvent.keyDown(document, { key: "Escape" });
    expect(menuButton().getAttribute("aria-expanded")).toBe("false");
    expect(document.body.classList.contains("scroll-locked")).toBe(false);
    expect(document.activeElement).toBe(menuButton());
  });

  it("closes when the path changes and stays closed on returning", async () => {
    const router = renderSite("/text-tools");
    fireEvent.click(menuButton());
    await act(() => router.navigate("/list-tools"));
    expect(menuButton().getAttribute("aria-expanded")).toBe("false");
    await act(() => router.navigate("/text-tools"));
    expect(menuButton().getAttribute("aria-expanded")).toBe("false");
    expect(document.body.classList.contains("scroll-locked")).toBe(false);
  });
});

it("shows the copy toast as a status message", async () => {
  Object.defineProperty(navigator, "clipboard", { value: { writeText: vi.fn().mockResolvedValue(undefined) }, configurable: true });
  renderSite("/");
  expect(screen.getByRole("status").textContent).toBe("");
  await act(async () => screen.getByRole("button", { name: "Copy" }).click());
  expect(screen.getByRole("status").textContent).toBe("Text Copied!");
});
