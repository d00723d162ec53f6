import type { Browser } from "./engines";

export interface PageState {
  url: string;
  title: string;
  heading: string;
  notFound: boolean;
}

// Loads a route and waits until the document is complete, its main heading is drawn and a tool's
// workspace has finished loading (so no load is cut short by the next navigation).
export async function openPage(browser: Browser, route: string): Promise<PageState> {
  await browser.session.navigate(browser.url(route));
  const path = new URL(route, 'http://localhost').pathname;
  return browser.session.waitFor<PageState>(
    `if (document.readyState !== 'complete') return null;
     if (location.pathname !== ${JSON.stringify(path)}) return null;
     if (document.querySelector('.tool-workspace[aria-busy="true"]')) return null;
     const heading = document.querySelector('h1');
     if (!heading) return null;
     return {
       url: location.href,
       title: document.title,
       heading: heading.textContent.trim(),
       notFound: document.querySelector('[data-page="not-found"]') !== null,
     };`,
    { what: `the page ${route}` },
  );
}
