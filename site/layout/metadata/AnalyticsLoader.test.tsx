// @vitest-environment jsdom
import { act, cleanup, render } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { AnalyticsLoader } from "./AnalyticsLoader";

const settings = vi.hoisted(() => ({ analyticsScriptUrl: "", analyticsMeasurementId: "" }));
vi.mock("../../siteSettings", () => ({ siteSettings: settings }));

function renderAt(path: string) {
  const router = createMemoryRouter([{ path: "*", element: <AnalyticsLoader /> }], { initialEntries: [path] });
  render(<RouterProvider router={router} />);
  return router;
}

function tagScripts(): HTMLScriptElement[] {
  return [...document.querySelectorAll("script")];
}

/** The queued commands as plain arrays. */
function commands(): unknown[][] {
  return (window.dataLayer ?? []).map((command) => [...(command as IArguments)]);
}

function pageViewPaths(): unknown[] {
  return commands()
    .filter(([name, event]) => name === "event" && event === "page_view")
    .map(([, , parameters]) => (parameters as { page_path: string }).page_path);
}

beforeEach(() => {
  settings.analyticsScriptUrl = "";
  settings.analyticsMeasurementId = "";
});

afterEach(() => {
  cleanup();
  document.head.innerHTML = "";
  delete window.dataLayer;
});

describe("AnalyticsLoader", () => {
  it("loads nothing and queues nothing without a script address", () => {
    renderAt("/");
    expect(tagScripts()).toEqual([]);
    expect(window.dataLayer).toBeUndefined();
  });

  it("inserts the tag once, configures it with the measurement id and reports each path shown", async () => {
    settings.analyticsScriptUrl = "https://analytics.example/tag.js";
    settings.analyticsMeasurementId = "M-123";
    const router = renderAt("/");
    await act(() => router.navigate("/text-tools"));
    await act(() => router.navigate("/text-tools?again=1"));
    await act(() => router.navigate("/text-tools/case-converter"));

    const [script, ...others] = tagScripts();
    expect(others).toEqual([]);
    expect(script?.src).toBe("https://analytics.example/tag.js");
    expect(script?.async).toBe(true);
    expect(commands()).toContainEqual(["config", "M-123", { send_page_view: false }]);
    expect(pageViewPaths()).toEqual(["/", "/text-tools", "/text-tools/case-converter"]);
  });

  it("does not insert a second tag when the loader is mounted again", () => {
    settings.analyticsScriptUrl = "https://analytics.example/tag.js";
    renderAt("/");
    cleanup();
    renderAt("/contact");
    expect(tagScripts()).toHaveLength(1);
    expect(pageViewPaths()).toEqual(["/", "/contact"]);
  });
});
