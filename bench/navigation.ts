// Median time from a click on a related-tool card of a tool page to the next tool's page being
// shown (its heading drawn and its workspace container in place), in Chromium against --serve.
// Each chain starts from a freshly loaded tool page and follows the first related tool, which is
// the next tool of the same category, so every page of a chain is visited for the first time.
import { openBrowser, type Browser } from "../site/e2e/harness/engines";
import { openPage } from "../site/e2e/harness/pages";

const chains = [
  { start: "/text-tools/find-and-replace", clicks: 10 },
  { start: "/text-generators/fancy-text-generator", clicks: 10 },
];

interface Navigation {
  target: string;
  // Until the new page is in the document, and until the next animation frame after that.
  toDocument: number;
  toFrame: number;
}

// Clicks the first related-tool card and resolves once the target's heading and workspace are shown.
// Cards are found by their section's heading, tool links by their two-segment path.
const clickRelatedTool = `
  const done = arguments[arguments.length - 1];
  const section = [...document.querySelectorAll('section')].find(
    (candidate) => candidate.querySelector('h2')?.textContent === 'Keep Working With Similar Tools');
  const link = section && [...section.querySelectorAll('a[href]')].find(
    (anchor) => new URL(anchor.href).pathname.split('/').length === 3);
  if (!link) return done({ error: 'no related-tool card on ' + location.pathname });
  const target = new URL(link.href).pathname;
  const previousHeading = document.querySelector('h1')?.textContent;
  const shown = () => {
    const heading = document.querySelector('h1');
    return location.pathname === target && heading && heading.textContent !== previousHeading &&
      heading.getClientRects().length > 0 && document.querySelector('.tool-workspace') !== null;
  };
  const timeout = setTimeout(() => finish({ error: 'timed out on the way to ' + target }), 10000);
  const observer = new MutationObserver(() => shown() && arrived());
  const finish = (result) => { clearTimeout(timeout); observer.disconnect(); done(result); };
  let started;
  const arrived = () => {
    const toDocument = performance.now() - started;
    observer.disconnect();
    requestAnimationFrame(() => finish({ target, toDocument, toFrame: performance.now() - started }));
  };
  observer.observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
  started = performance.now();
  link.click();
`;

// Lets the page finish what a navigation starts (the workspace's chunk, storage writes) before the next click.
const settle = `
  const done = arguments[arguments.length - 1];
  setTimeout(() => requestAnimationFrame(() => done(true)), 300);
`;

async function followChain(browser: Browser, start: string, clicks: number): Promise<Navigation[]> {
  await openPage(browser, start);
  await browser.session.executeAsync(settle);
  const navigations: Navigation[] = [];
  for (let click = 0; click < clicks; click++) {
    const result = await browser.session.executeAsync<Navigation & { error?: string }>(clickRelatedTool);
    if (result.error) throw new Error(result.error);
    navigations.push(result);
    await browser.session.executeAsync(settle);
  }
  return navigations;
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[sorted.length >> 1] ?? NaN;
}

const browser = await openBrowser({ engine: "chromium" });
try {
  const navigations: Navigation[] = [];
  for (const { start, clicks } of chains) navigations.push(...(await followChain(browser, start, clicks)));
  const toDocument = navigations.map((navigation) => navigation.toDocument);
  const toFrame = navigations.map((navigation) => navigation.toFrame);
  console.log(
    `  click to new heading and workspace in the document: median ${median(toDocument).toFixed(1)} ms ` +
      `(min ${Math.min(...toDocument).toFixed(1)}, max ${Math.max(...toDocument).toFixed(1)})`,
  );
  console.log(
    `  click to the next frame after that:                  median ${median(toFrame).toFixed(1)} ms ` +
      `(min ${Math.min(...toFrame).toFixed(1)}, max ${Math.max(...toFrame).toFixed(1)})`,
  );
  console.log(`  over ${navigations.length} navigations from ${chains.map((chain) => chain.start).join(" and ")}`);
} finally {
  await browser.close();
}
