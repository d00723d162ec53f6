// Helpers for working a page through the driver, as a user would.
import { isDeepStrictEqual } from "node:util";
import type { Browser } from "./engines";
import { sleep, type Element } from "./webdriver";

let markers = 0;

/**
 * Waits for an element matching `selector` whose text is `text` (as it stands, or without the white
 * space around it), scrolls it to the middle of the window, where the sticky header cannot cover it,
 * and returns it.
 */
export async function findByText(browser: Browser, selector: string, text: string): Promise<Element> {
  const marker = `target-${++markers}`;
  await browser.session.waitFor(
    `const text = ${JSON.stringify(text)};
     const element = [...document.querySelectorAll(${JSON.stringify(selector)})].find(
       (candidate) => candidate.textContent === text || candidate.textContent.trim() === text);
     if (element === undefined) return false;
     element.setAttribute('data-e2e', ${JSON.stringify(marker)});
     element.scrollIntoView({ block: 'center' });
     return true;`,
    { what: `${selector} reading ${JSON.stringify(text)}` },
  );
  return browser.session.find(`[data-e2e="${marker}"]`);
}

export async function clickByText(browser: Browser, selector: string, text: string): Promise<void> {
  await browser.session.click(await findByText(browser, selector, text));
}

/**
 * Sets a field's whole value through the setter React listens to, and announces it as typing (or, for
 * a drop-down, a choice) would. The WebKit driver cannot type line breaks or characters outside the
 * Basic Multilingual Plane, so fields are set this way.
 */
export async function setFieldValue(browser: Browser, selector: string, value: string | number): Promise<void> {
  await browser.session.execute(
    `const field = document.querySelector(arguments[0]);
     if (field === null) throw new Error('no field ' + arguments[0]);
     Object.getOwnPropertyDescriptor(Object.getPrototypeOf(field), 'value').set.call(field, arguments[1]);
     field.dispatchEvent(new Event(field instanceof HTMLSelectElement ? 'change' : 'input', { bubbles: true }));`,
    selector,
    String(value),
  );
}

/**
 * Reads until the value equals `expected` or the time is up, and returns the last value read, for the
 * caller to assert on: states that settle over a few frames (transitions, deferred renders) are
 * compared once settled.
 */
export async function settled<T>(read: () => Promise<T>, expected: T, timeout = 5_000): Promise<T> {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await read();
    if (isDeepStrictEqual(value, expected) || Date.now() > deadline) return value;
    await sleep(50);
  }
}

/**
 * Clicks an element until the page shows the click's effect: under load, a click made just after a page
 * has loaded now and then has no effect in the shell. A click is only repeated once the one before has
 * had ample time to take effect, so a toggle is not pressed twice.
 */
export async function clickUntil(browser: Browser, selector: string, effect: string, what: string): Promise<void> {
  for (let attempt = 1; ; attempt++) {
    await browser.session.click(await browser.session.find(selector));
    try {
      await browser.session.waitFor(effect, { timeout: 3_000, what });
      return;
    } catch (error) {
      if (attempt === 3) throw error;
    }
  }
}
