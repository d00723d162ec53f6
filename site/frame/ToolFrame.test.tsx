// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { MemoryRouter, Route, Routes, useNavigate, type NavigateFunction } from "react-router";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { PreferencesProvider, useUserPreferences } from "../layout/state/PreferencesProvider";
import { SidebarProvider, useSidebar } from "../layout/state/SidebarProvider";
import { ToolFrame } from "./ToolFrame";
import { ToolHeaderRight } from "./ToolHeaderRight";
import ToolPage from "./ToolPage";

let navigate: NavigateFunction;

/** Stands in for the header: the recent list, the sidebar toggle and the router's navigate. */
function LayoutProbe() {
  navigate = useNavigate();
  const { recentTools } = useUserPreferences();
  const { toggle } = useSidebar();
  return (
    <>
      <output data-testid="recent">{recentTools.join(" ")}</output>
      <button type="button" onClick={toggle}>
        Toggle Sidebar
      </button>
    </>
  );
}

function renderSite(path: string) {
  render(
    <PreferencesProvider>
      <SidebarProvider>
        <MemoryRouter initialEntries={[path]}>
          <LayoutProbe />
          <Routes>
            <Route path=":category/:tool" element={<ToolPage />} />
            <Route path="*" element={null} />
          </Routes>
        </MemoryRouter>
      </SidebarProvider>
    </PreferencesProvider>,
  );
}

const go = (path: string) => act(() => navigate(path));
const region = (name: string) => screen.getByRole("region", { name });
const sidebar = () => screen.getByRole("navigation", { name: / tools navigation$/ });
const sidebarIsOpen = () => sidebar().classList.contains("open");
const linkTargets = (links: HTMLElement[]) => links.map((link) => [link.textContent, link.getAttribute("href")]);

beforeEach(() => localStorage.clear());
afterEach(cleanup);

describe("tool page frame", () => {
  it.each([
    {
      path: "/text-tools/case-converter",
      category: "Text Tools",
      activeTool: "Case Converter",
      related: [
        ["Lorem Ipsum Generator", "/text-tools/lorem-ipsum-generator"],
        ["Markdown to HTML", "/text-tools/markdown-to-html"],
        ["HTML to Markdown", "/text-tools/html-to-markdown"],
        ["Text Diff", "/text-tools/text-diff"],
      ],
    },
    {
      path: "/color-modifiers/invert-color",
      category: "Color Modifiers",
      activeTool: "Invert Color",
      related: [
        ["Merge PDF", "/pdf-editors/merge-pdf"],
        ["JPG to PDF", "/pdf-converters/jpg-to-pdf"],
        ["PDF Watermark", "/pdf-utilities/pdf-watermark"],
        ["Fancy Text Generator", "/text-generators/fancy-text-generator"],
      ],
    },
    {
      path: "/calculators/age-calculator",
      category: "Calculators",
      activeTool: undefined,
      related: [
        ["Calculator", "/calculators/calculator"],
        ["Percentage Calculator", "/calculators/percentage-calculator"],
        ["Fraction Calculator", "/calculators/fraction-calculator"],
        ["Average Calculator", "/calculators/average-calculator"],
      ],
    },
    {
      path: "/web-utilities/utm-builder",
      category: "PDF Editors",
      activeTool: undefined,
      related: [
        ["Merge PDF", "/pdf-editors/merge-pdf"],
        ["Split PDF", "/pdf-editors/split-pdf"],
        ["Rotate PDF", "/pdf-editors/rotate-pdf"],
        ["Remove PDF Pages", "/pdf-editors/remove-pdf-pages"],
      ],
    },
  ])("frames $path in $category", ({ path, category, activeTool, related }) => {
    renderSite(path);
    const toolName = screen.getByRole("heading", { level: 1 }).textContent;

    const breadcrumb = screen.getByRole("navigation", { name: "Breadcrumb" });
    expect(breadcrumb.textContent).toBe(`Home›${category}›${toolName}`);
    expect(linkTargets(within(breadcrumb).getAllByRole("link"))).toEqual([
      ["Home", "/"],
      [category, expect.stringMatching(/^\/[a-z-]+$/)],
    ]);
    expect(within(breadcrumb).getByText(toolName!).getAttribute("aria-current")).toBe("page");

    expect(sidebar().getAttribute("aria-label")).toBe(`${category} tools navigation`);
    const current = within(sidebar()).queryAllByRole("link", { current: "page" });
    expect(current.map((link) => link.textContent)).toEqual(activeTool ? [activeTool] : []);
    expect(current.every((link) => link.getAttribute("href") === path && link.classList.contains("active"))).toBe(true);

    const cards = within(region("Keep Working With Similar Tools")).getAllByRole("link");
    expect(cards[0]!.textContent).toBe(`Browse ${category}`);
    expect(
      cards.slice(1).map((card) => [card.querySelector(".related-tool-name")!.textContent, card.getAttribute("href")]),
    ).toEqual(related);
    const guide = screen.getByRole("complementary", { name: `How to Use ${toolName}?` });
    expect(linkTargets(within(guide).getAllByRole("link"))).toEqual(
      related.map(([name, href]) => [expect.stringMatching(new RegExp(`^\\P{L}+${name}$`, "u")), href]),
    );
  });

  it("shows the fixed guide and information texts with the tool's name", () => {
    renderSite("/text-tools/case-converter");
    const guide = screen.getByRole("complementary", { name: "How to Use Case Converter?" });
    expect(
      within(guide)
        .getAllByRole("listitem")
        .slice(0, 5)
        .map((item) => item.textContent),
    ).toEqual([
      "Configure input files or parameters in the center editor workspace.",
      "Select any desired format or compression settings.",
      "Execute computation locally and download / export output formats instantly.",
      "🔒Private & Local ProcessingRunning completely in your local browser sandbox. No servers used.",
      "⚡Instant executionUtilizing native client performance for bulk and heavy file tasks.",
    ]);
    expect(within(guide).getByRole("heading", { level: 3 }).textContent).toBe("Related Utilities");

    const information = screen.getAllByRole("heading", { name: "How to Use Case Converter?" })[1]!.parentElement!;
    const steps = [...information.querySelectorAll("ol > li")];
    expect(steps.map((step) => step.textContent)).toEqual([
      "Click the “Choose Files” button to select your files (up to 20 files at a time)",
      "Configure any settings and click the “Convert” or “Process” button to start",
      "When the status changes to “Done” click the “Download” button to save your result",
    ]);
    expect(steps.map((step) => [...step.querySelectorAll("strong")].map((bold) => bold.textContent))).toEqual([
      ["“Choose Files”"],
      ["“Convert”", "“Process”"],
      ["“Download”"],
    ]);
    expect([...information.querySelectorAll("h3")].map((heading) => heading.textContent)).toEqual([
      "Easy to Use",
      "Best Case Converter",
      "Free & Secure",
    ]);
    expect(information.textContent).toContain(
      "Our case converter is free and works on any web browser. We guarantee file security and privacy. Files are processed locally in your browser.",
    );
  });

  it("records each visited tool under its resolved category", async () => {
    renderSite("/text-tools/case-converter");
    expect(screen.getByTestId("recent").textContent).toBe("text-tools/case-converter");
    await go("/web-utilities/utm-builder");
    await go("/calculators/age-calculator");
    expect(screen.getByTestId("recent").textContent).toBe(
      "calculators/age-calculator pdf-editors/utm-builder text-tools/case-converter",
    );
  });

  it("hides and shows the guide panel, and shows it again on the next tool", async () => {
    renderSite("/text-tools/case-converter");
    const toggle = screen.getByRole("button", { name: "Toggle Info Panel" });
    const guide = () => document.querySelector<HTMLElement>(".tool-guide")!;
    expect([toggle.textContent, toggle.title, guide().hidden]).toEqual(["ℹ️ Tool Guide ◀", "Hide Info Panel", false]);
    fireEvent.click(toggle);
    expect([toggle.textContent, toggle.title, guide().hidden]).toEqual(["ℹ️ Tool Guide ▶", "Show Info Panel", true]);

    await go("/text-tools/text-diff");
    expect(guide().hidden).toBe(false);
    fireEvent.click(screen.getByRole("button", { name: "Toggle Info Panel" }));
    await go("/text-tools/case-converter");
    expect(guide().hidden).toBe(false);
  });

  it("closes the sidebar on Escape, the backdrop, its close button and a change of path", async () => {
    renderSite("/text-tools/case-converter");
    const openSidebar = () => fireEvent.click(screen.getByRole("button", { name: "Toggle Sidebar" }));
    expect(document.querySelector(".tool-sidebar-backdrop")).toBeNull();

    openSidebar();
    expect(sidebarIsOpen()).toBe(true);
    fireEvent.keyDown(document.body, { key: "Escape" });
    expect(sidebarIsOpen()).toBe(false);

    openSidebar();
    fireEvent.click(document.querySelector(".tool-sidebar-backdrop")!);
    expect(sidebarIsOpen()).toBe(false);

    openSidebar();
    fireEvent.click(screen.getByRole("button", { name: "Close Sidebar" }));
    expect(sidebarIsOpen()).toBe(false);

    openSidebar();
    fireEvent.click(within(sidebar()).getByRole("link", { name: "Text Diff" }));
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Text Diff");
    expect(sidebarIsOpen()).toBe(false);
    expect(document.querySelector(".tool-sidebar-backdrop")).toBeNull();
  });
});

describe("header content", () => {
  function Workspace() {
    const [count, setCount] = useState(0);
    return (
      <>
        <ToolHeaderRight>
          <output>{count} items</output>
        </ToolHeaderRight>
        <button type="button" onClick={() => setCount(count + 1)}>
          Add
        </button>
      </>
    );
  }

  const renderFrame = (props: { headerRight?: string }) =>
    render(
      <SidebarProvider>
        <MemoryRouter initialEntries={["/text-tools/word-counter"]}>
          <ToolFrame category="text-tools" toolName="Word Counter" toolDescription="Count words" {...props}>
            <Workspace />
          </ToolFrame>
        </MemoryRouter>
      </SidebarProvider>,
    );

  it("puts the workspace's header content at the right of the title, following its state", () => {
    renderFrame({});
    const headerRight = document.querySelector(".tool-header")!.lastElementChild!;
    expect(headerRight.textContent).toBe("0 items");
    fireEvent.click(screen.getByRole("button", { name: "Add" }));
    expect(headerRight.textContent).toBe("1 items");
    expect(document.querySelector(".tool-workspace")!.textContent).toBe("Add");
  });

  it("shows the frame's own headerRight there", () => {
    renderFrame({ headerRight: "Beta" });
    expect(document.querySelector(".tool-header")!.textContent).toMatch(/Count wordsBeta0 items$/);
  });
});
