// @vitest-environment jsdom
import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { pendingWorkspace, workspaceModule } from "./testToolDeclarations";
import { toolPageAt } from "./toolPageFixture";

vi.mock("../routeRegistry", async () => ({
  findToolRoute: (await import("./testToolDeclarations")).findTestToolRoute,
}));

afterEach(cleanup);

describe("tool page in the browser", () => {
  it("shows the frame while the workspace loads, then the workspace in it", async () => {
    render(toolPageAt("/text-tools/case-converter"));
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Case Converter");
    const workspace = document.querySelector(".tool-workspace")!;
    expect(workspace.childElementCount).toBe(0);
    expect(workspace.getAttribute("aria-busy")).toBe("true");
    await act(async () => pendingWorkspace.resolve(workspaceModule));
    expect(workspace.firstElementChild).toBe(screen.getByRole("textbox", { name: "Input" }));
    expect(workspace.hasAttribute("aria-busy")).toBe(false);
  });

  it("shows the next tool's frame at once when moving from a tool whose workspace is shown", async () => {
    render(toolPageAt("/text-tools/text-diff"));
    expect(await screen.findByRole("textbox", { name: "Input" })).toBeTruthy();
    await act(async () => screen.getByRole("link", { name: "Lorem Ipsum Generator" }).click());
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Lorem Ipsum Generator");
    expect(document.querySelector(".tool-workspace")!.childElementCount).toBe(0);
  });

  it("shows the not-found content for a tool route nobody declared", () => {
    render(toolPageAt("/text-tools/no-such-tool"));
    expect(document.querySelector('[data-page="not-found"]')).not.toBeNull();
    expect(document.querySelector(".tool-frame")).toBeNull();
  });
});
