import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";

import { currentEngine, openBrowser, type Browser } from "./harness/engines";
import { openPage } from "./harness/pages";

const escapeKey = "\uE00C";

interface FrameState {
  breadcrumb: string;
  heading: string;
  sidebarLabel: string;
  activeLinks: string[];
  guideShown: boolean;
  guideToggle: { text: string; title: string };
  relatedTools: string[];
}

const readFrame = `
  const sidebar = document.querySelector('nav[aria-label$=" tools navigation"]');
  const guide = document.querySelector('.tool-guide');
  const toggle = document.querySelector('button[aria-label="Toggle Info Panel"]');
  return {
    breadcrumb: document.querySelector('nav[aria-label="Breadcrumb"]').textContent,
    heading: document.querySelector('h1').textContent,
    sidebarLabel: sidebar.getAttribute('aria-label'),
    activeLinks: [...sidebar.querySelectorAll('a[aria-current="page"].active')].map((link) => link.textContent),
    guideShown: guide.getBoundingClientRect().width > 0,
    guideToggle: { text: toggle.textContent, title: toggle.title },
    relatedTools: [...document.querySelectorAll('.related-tool-card')].map(
      (card) => card.querySelector('.related-tool-name').textContent + ' ' + card.getAttribute('href'),
    ),
  };`;

// Whether the sidebar can be seen (an overlay slid off to the left is hidden once it has gone).
const readSidebarPlacement = `
  const sidebar = document.querySelector('.tool-sidebar');
  const box = sidebar.getBoundingClientRect();
  const visible = getComputedStyle(sidebar).visibility === 'visible';
  return {
    onScreen: visible && box.left >= 0,
    hidden: !visible && box.right <= 0,
    backdrop: document.querySelector('.tool-sidebar-backdrop') !== null,
  };`;

describe(`tool page frame (${currentEngine()})`, () => {
  let browser: Browser;
  beforeAll(async () => {
    browser = await openBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });
  beforeEach(async () => {
    await browser.session.setWindowRect({ width: 1280, height: 800 });
  });

  const frame = () => browser.session.execute<FrameState>(readFrame);
  const sidebarPlacement = () =>
    browser.session.execute<{ onScreen: boolean; hidden: boolean; backdrop: boolean }>(readSidebarPlacement);
  const clickOn = async (css: string) => browser.session.click(await browser.session.find(css));
  const waitForHeading = (heading: string) =>
    browser.session.waitFor(`return document.querySelector('h1')?.textContent === ${JSON.stringify(heading)}`, {
      what: `the heading "${heading}"`,
    });

  it("frames a tool with breadcrumb, sidebar, guide panel and related tools", async () => {
    await openPage(browser, "/text-tools/case-converter");
    expect(await frame()).toEqual({
      breadcrumb: "Home›Text Tools›Case Converter",
      heading: "Case Converter",
      sidebarLabel: "Text Tools tools navigation",
      activeLinks: ["Case Converter"],
      guideShown: true,
      guideToggle: { text: "ℹ️ Tool Guide ◀", title: "Hide Info Panel" },
      relatedTools: [
        "Lorem Ipsum Generator /text-tools/lorem-ipsum-generator",
        "Markdown to HTML /text-tools/markdown-to-html",
        "HTML to Markdown /text-tools/html-to-markdown",
        "Text Diff /text-tools/text-diff",
      ],
    });
    const sidebarBeside = await browser.session.execute<boolean>(
      `const sidebar = document.querySelector('.tool-sidebar').getBoundingClientRect();
       return sidebar.left === 0 && sidebar.right <= document.querySelector('.tool-main').getBoundingClientRect().left;`,
    );
    expect(sidebarBeside).toBe(true);
    expect(await browser.takePageErrors()).toEqual([]);
  });

  it("hides the guide panel with its toggle and shows it again on the next tool", async () => {
    await openPage(browser, "/color-modifiers/invert-color");
    await clickOn('button[aria-label="Toggle Info Panel"]');
    expect(await frame()).toMatchObject({
      guideShown: false,
      guideToggle: { text: "ℹ️ Tool Guide ▶", title: "Show Info Panel" },
    });
    await clickOn('.related-tool-card[href="/pdf-editors/merge-pdf"]');
    await waitForHeading("Merge PDF");
    expect(await frame()).toMatchObject({
      guideShown: true,
      guideToggle: { text: "ℹ️ Tool Guide ◀", title: "Hide Info Panel" },
    });
    expect(await browser.takePageErrors()).toEqual([]);
  });

  it("moves to a related tool in the same document and records it as recent", async () => {
    await openPage(browser, "/web-utilities/utm-builder");
    expect((await frame()).breadcrumb).toBe("Home›PDF Editors›UTM Builder");
    await browser.session.execute("window.__sameDocument = true");
    await clickOn('.related-tool-card[href="/pdf-editors/split-pdf"]');
    await waitForHeading("Split PDF");
    expect(await browser.session.execute("return window.__sameDocument === true")).toBe(true);
    expect((await frame()).activeLinks).toEqual(["Split PDF"]);
    const recent = await browser.session.execute<string>("return localStorage.getItem('pocketbench-recent')");
    expect(JSON.parse(recent).slice(0, 2)).toEqual(["pdf-editors/split-pdf", "pdf-editors/utm-builder"]);
    expect(await browser.takePageErrors()).toEqual([]);
  });

  it("opens the sidebar over the page on a narrow window and closes it again", async () => {
    await browser.session.setWindowRect({ width: 800, height: 600 });
    await openPage(browser, "/text-tools/case-converter");
    expect(await sidebarPlacement()).toEqual({ onScreen: false, hidden: true, backdrop: false });
    const waitForSidebar = (state: "onScreen" | "hidden") =>
      browser.session.waitFor(`return (() => { ${readSidebarPlacement} })().${state}`, {
        what: `the sidebar ${state}`,
      });
    const openSidebar = async () => {
      await clickOn('button[aria-label="Toggle Sidebar"]');
      await waitForSidebar("onScreen");
    };

    await openSidebar();
    expect(await sidebarPlacement()).toEqual({ onScreen: true, hidden: false, backdrop: true });
    await browser.session.type(await browser.session.find('.tool-sidebar a[aria-current="page"]'), escapeKey);
    await waitForSidebar("hidden");

    await openSidebar();
    await clickOn(".tool-sidebar-backdrop");
    await waitForSidebar("hidden");

    await openSidebar();
    await clickOn('.tool-sidebar a[href="/text-tools/text-diff"]');
    await waitForHeading("Text Diff");
    await waitForSidebar("hidden");
    expect(await sidebarPlacement()).toEqual({ onScreen: false, hidden: true, backdrop: false });
    expect(await browser.takePageErrors()).toEqual([]);
  });

  it("hands dropped files to the page in order, which keeps the first of three", async () => {
    await openPage(browser, "/text-tools/word-to-text");
    // React applies the drag's highlight in a later task than the event, so each state is waited for.
    await browser.session.execute(`
      const zone = document.querySelector('.file-drop-zone');
      const files = new DataTransfer();
      for (const name of ['first.docx', 'second.pdf', 'third.png']) files.items.add(new File(['x'], name));
      window.__dragFiles = (type) => zone.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: files }));
      window.__dragFiles('dragenter');
      window.__dragFiles('dragover');`);
    await browser.session.waitFor("return document.querySelector('.file-drop-zone').classList.contains('highlighted');", {
      what: "the drop zone highlighted while files are over it",
    });
    await browser.session.execute("window.__dragFiles('drop');");
    const selected = await browser.session.waitFor<string>("return document.querySelector('.selected-file')?.textContent;", {
      what: "the dropped file chosen",
    });
    expect(selected).toBe("Selected: first.docx");
    expect(await browser.session.execute("return document.querySelector('.file-drop-zone').classList.contains('highlighted');")).toBe(
      false,
    );
    expect(await browser.takePageErrors()).toEqual([]);
  });
});
