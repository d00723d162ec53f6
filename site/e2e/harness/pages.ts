import type { Browser } from "./engines";

export interface PageState {
  url: string;
  title: string;
  heading: string;
  notFound: boolean;
}

// Loads a route and waits until the document is complete and its main heading is drawn.
export async function openPage(browser: Browser, route: string): Promise<PageState> {
  await browser.session.navigate(browser.url(route));
  return browser.session.waitFor<PageState>(
    `if (document.readyState !== 'complete') return null;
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
