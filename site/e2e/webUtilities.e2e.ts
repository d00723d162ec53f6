// The web utility pages: the snippet builders, the chat link handed to the user's browser, and the
// browser and screen read-outs.

import { writeFileSync } from "node:fs";
import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { clickByText, setFieldValue, settled } from "./harness/interaction";
import { browserPerFile } from "./harness/toolForms";

const screenshots = process.env.E2E_SCREENSHOTS !== undefined;

describe(`web utility pages (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const execute = form.execute;

  const screenshot = async (name: string, selector = ".tool-workspace") => {
    if (!screenshots) return;
    await execute(`document.querySelector('${selector}').scrollIntoView({ block: 'center' });`);
    writeFileSync(`/tmp/webutil-${name}-${currentEngine()}.png`, await tests.browser.session.screenshot());
  };
  const buttonTexts = () => execute<string[]>("return [...document.querySelectorAll('.tool-workspace button')].map((b) => b.textContent);");
  const textAreaValue = (name: string) =>
    execute<string | null>(`return document.querySelector('.tool-workspace textarea[aria-label="${name}"]')?.value ?? null;`);

  it("builds campaign links and Open Graph tags with a safe preview", async () => {
    await form.openTool("/web-utilities/utm-builder");
    expect(await form.sectionLabels()).toEqual(["Required Parameters", "Optional Parameters"]);
    expect(await form.textOf(".web-note")).toBe("Fill in all required fields to generate the UTM URL.");
    await form.setField("Website URL *", "Example.com/shoes?utm_source=old&ref=7");
    await form.setField("Campaign Source (utm_source) *", "news letter");
    await form.setField("Campaign Medium (utm_medium) *", "email");
    expect(await form.textOf(".web-note")).toBe("Fill in all required fields to generate the UTM URL.");
    await form.setField("Campaign Name (utm_campaign) *", "spring sale");
    await form.setField("Campaign Term (utm_term)", "   ");
    await form.setField("Campaign Content (utm_content)", "banner&v2");
    const expectedUrl =
      "https://example.com/shoes?utm_source=news+letter&ref=7&utm_medium=email&utm_campaign=spring+sale&utm_content=banner%26v2";
    expect(await form.textOf(".web-link")).toBe(expectedUrl);
    expect(await form.sectionLabels()).toEqual(["Required Parameters", "Optional Parameters", "Generated URL"]);
    expect(await form.copyWith("Copy URL")).toBe(expectedUrl);
    expect(await buttonTexts()).toContain("✓ Copied!");
    await form.setField("Website URL *", "https://exa[mple.com");
    expect(await form.textOf(".web-link")).toBeNull();
    expect(await form.textOf(".web-note")).toBe("Fill in all required fields to generate the UTM URL.");

    await form.openTool("/web-utilities/open-graph-generator");
    expect(await textAreaValue("Generated Meta Tags")).toBe(
      '<meta property="og:type" content="website" />\n<meta property="og:locale" content="en_US" />',
    );
    expect(await form.sectionLabels()).toEqual(["Page Information", "Generated Meta Tags"]);
    expect(await form.optionTexts("Type")).toEqual(["Website", "Article", "Product"]);
    expect(
      await execute("return [...document.querySelectorAll('.tool-workspace [maxlength]')].map((field) => field.maxLength);"),
    ).toEqual([95, 200]);
    await form.setField("Description", "A page about <b>bold</b> things");
    expect(await form.textOf(".web-og-title")).toBe("Page Title");
    const title = 'Say "hi" <img src=x onerror="window.__injected=1"> & go';
    await form.setField("Title", title);
    await form.setField("Site Name", "My Site");
    await form.choose("Type", "Article");
    await form.setField("Image URL", "/icon.png");
    expect(await form.textOf(".web-counter")).toBe(`${title.length}/95 characters`);
    expect(await form.sectionLabels()).toEqual(["Page Information", "Preview", "Generated Meta Tags"]);
    // User text in the card is text: no element is made from it.
    expect(
      await execute(
        `const card = document.querySelector('.web-og-card');
         return { title: card.querySelector('.web-og-title').textContent, site: card.querySelector('.web-og-site').textContent,
                  description: card.querySelector('.web-og-description').textContent, images: card.querySelectorAll('img').length,
                  injected: window.__injected ?? null };`,
      ),
    ).toEqual({ title, site: "MY SITE", description: "A page about <b>bold</b> things", images: 1, injected: null });
    expect(await textAreaValue("Generated Meta Tags")).toBe(
      [
        '<meta property="og:title" content="Say &quot;hi&quot; &lt;img src=x onerror=&quot;window.__injected=1&quot;&gt; &amp; go" />',
        '<meta property="og:description" content="A page about &lt;b&gt;bold&lt;/b&gt; things" />',
        '<meta property="og:image" content="/icon.png" />',
        '<meta property="og:site_name" content="My Site" />',
        '<meta property="og:type" content="article" />',
        '<meta property="og:locale" content="en_US" />',
      ].join("\n"),
    );
    expect(await tests.browser.session.waitFor("return document.querySelector('.web-og-image')?.naturalWidth > 0")).toBe(true);
    await screenshot("open-graph", ".web-og-card");
    // An image that cannot be decoded is hidden; the shell reports the failed load as a page error.
    await form.setField("Image URL", "data:image/png;base64,AAAA");
    expect(await settled(() => execute<number>("return document.querySelectorAll('.web-og-card img').length;"), 0)).toBe(0);
    expect((await tests.browser.takePageErrors()).filter((error) => !error.includes("data:image/png;base64,AAAA"))).toEqual([]);
    expect(await form.copyWith("Copy Meta Tags")).toBe(await textAreaValue("Generated Meta Tags"));
  });

  it("generates FAQ structured data that cannot break out of its script element, and stays quick at 5,000 pairs", async () => {
    await form.openTool("/web-utilities/faq-schema-generator");
    const cardTitles = () => execute<string[]>("return [...document.querySelectorAll('.web-faq-title')].map((title) => title.textContent);");
    const removeButtons = () => execute<number>("return document.querySelectorAll('.web-faq-remove[title=\"Remove this FAQ\"]').length;");
    const card = (position: number) => `.web-faq-card:nth-child(${position})`;
    const setPair = async (position: number, question: string, answer: string) => {
      await setFieldValue(tests.browser, `${card(position)} input`, question);
      await setFieldValue(tests.browser, `${card(position)} textarea`, answer);
    };
    const message = () => form.textOf(".tool-error");
    const removeFirstPair = async () => {
      await execute(`document.querySelector('${card(1)} .web-faq-remove').scrollIntoView({ block: 'center' });`);
      await tests.browser.session.click(await tests.browser.session.find(`${card(1)} .web-faq-remove`));
    };
    const output = () => textAreaValue("Generated JSON-LD Schema");

    expect(await cardTitles()).toEqual(["FAQ #1", "FAQ #2"]);
    expect(await removeButtons()).toBe(2);
    await form.press("Generate FAQ Schema");
    expect(await message()).toBe("Please fill in at least one FAQ pair with both question and answer.");
    expect(await output()).toBeNull();

    const answer = 'Type </script><script>window.__escaped = 1</script> & <!-- here -->';
    await setPair(1, " Returns? ", answer);
    await setPair(2, "No answer yet", "  ");
    await form.press("Generate FAQ Schema");
    expect(await message()).toBe("1 incomplete FAQ pair(s) were skipped.");
    const generated = (await output())!;
    // Read the snippet as a page would: one script element, its JSON the answers exactly.
    expect(
      await execute(
        `const page = new DOMParser().parseFromString('<body>' + arguments[0] + '<p id="after"></p></body>', 'text/html');
         const scripts = page.querySelectorAll('script');
         const data = JSON.parse(scripts[0].textContent);
         return { scripts: scripts.length, after: page.body.lastElementChild.id, data };`,
        generated,
      ),
    ).toEqual({
      scripts: 1,
      after: "after",
      data: {
        "@context": "https://schema.org",
        "@type": "FAQPage",
        mainEntity: [{ "@type": "Question", name: "Returns?", acceptedAnswer: { "@type": "Answer", text: answer } }],
      },
    });
    expect(generated.split("\n").slice(1, -1).join("\n")).not.toMatch(/<\/script|<!--/i);
    expect(generated.split("\n")[1]).toBe("{");
    expect(generated.split("\n")[2]).toBe('  "@context": "https://schema.org",');
    expect(await form.copyWith("Copy to Clipboard")).toBe(generated);

    // Every pair empty: the message, and the earlier output stays.
    await setPair(1, "", "");
    await form.press("Generate FAQ Schema");
    expect(await message()).toBe("Please fill in at least one FAQ pair with both question and answer.");
    expect(await output()).toBe(generated);

    await form.press("+ Add Another FAQ");
    expect(await cardTitles()).toEqual(["FAQ #1", "FAQ #2", "FAQ #3"]);
    await setPair(3, "Third", "3");
    await removeFirstPair();
    expect(await cardTitles()).toEqual(["FAQ #1", "FAQ #2"]);
    expect(await execute("return document.querySelector('.web-faq-card:nth-child(2) input').value;")).toBe("Third");
    await removeFirstPair();
    expect(await cardTitles()).toEqual(["FAQ #1"]);
    expect(await removeButtons()).toBe(0);

    // 5,000 pairs, set in one go through the page's own state (typing them is not the point).
    await execute(
      `const card = document.querySelector('.web-faq-card');
       let fiber = card[Object.keys(card).find((key) => key.startsWith('__reactFiber$'))];
       while (fiber && !(Array.isArray(fiber.memoizedState?.memoizedState) && 'question' in (fiber.memoizedState.memoizedState[0] ?? {}))) {
         fiber = fiber.return;
       }
       const pairs = Array.from({ length: 5000 }, (_, index) => ({
         id: index + 1, question: 'Question ' + (index + 1) + '?', answer: 'Answer <' + (index + 1) + '> & more.' }));
       fiber.memoizedState.queue.dispatch(pairs);`,
    );
    expect(await settled(() => execute<number>("return document.querySelectorAll('.web-faq-card').length;"), 5000)).toBe(5000);
    // Typing in one pair stays quick: the other cards are not redrawn.
    const typing = await execute<{ milliseconds: number; value: string }>(
      `const field = document.querySelector('.web-faq-card:nth-child(4000) input');
       const times = ['Q', 'Qu', 'Que', 'Ques', 'Quest'].map((text) => {
         const started = performance.now();
         Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(field, text);
         field.dispatchEvent(new Event('input', { bubbles: true }));
         return performance.now() - started;
       });
       return { milliseconds: times.sort((a, b) => a - b)[2], value: field.value };`,
    );
    expect(typing.value).toBe("Quest");
    const generation = await tests.browser.session.executeAsync<{ milliseconds: number }>(
      `const done = arguments[arguments.length - 1];
       const button = [...document.querySelectorAll('.tool-workspace button')].find((b) => b.textContent === 'Generate FAQ Schema');
       const before = document.querySelector('textarea[aria-label="Generated JSON-LD Schema"]')?.value;
       const started = performance.now();
       button.click();
       const check = () => {
         const value = document.querySelector('textarea[aria-label="Generated JSON-LD Schema"]')?.value;
         if (value !== undefined && value !== before) done({ milliseconds: performance.now() - started });
         else setTimeout(check, 5);
       };
       check();`,
    );
    console.log(`FAQ with 5,000 pairs (${currentEngine()}): typing ${typing.milliseconds.toFixed(1)} ms a keystroke (median), generating ${generation.milliseconds.toFixed(0)} ms`);
    // Bounds that only a frozen page misses: the figures themselves are printed above, and vary with the
    // machine's load.
    expect(typing.milliseconds).toBeLessThan(1000);
    expect(generation.milliseconds).toBeLessThan(10_000);
    expect(await message()).toBeNull();
    const large = JSON.parse(
      (await form.copyWith("Copy to Clipboard")).replace(/^<script type="application\/ld\+json">\n|\n<\/script>$/g, ""),
    ) as { mainEntity: { name: string; acceptedAnswer: { text: string } }[] };
    expect(large.mainEntity).toHaveLength(5000);
    expect(large.mainEntity[3999]).toEqual({ "@type": "Question", name: "Quest", acceptedAnswer: { "@type": "Answer", text: "Answer <4000> & more." } });
  });

  it("makes a chat link that opens outside the window, and reads out the browser and the screen", async () => {
    await form.openTool("/web-utilities/whatsapp-link-generator");
    expect(await form.textOf(".web-note")).toBe("Enter a phone number to generate the WhatsApp link.");
    await form.setField("Phone Number with Country Code *", "+1 (555) 123-4567");
    expect(await execute("return document.querySelector('.tool-workspace input[type=tel]') !== null;")).toBe(true);
    expect(await form.textOf(".web-cleaned")).toBe("Cleaned number: 15551234567");
    await form.setField("Pre-filled Message (Optional)", "  Hi there & welcome  ");
    const link = "https://wa.me/15551234567?text=Hi%20there%20%26%20welcome";
    expect(await form.textOf(".web-link")).toBe(link);
    expect(await form.copyWith("Copy Link")).toBe(link);
    const page = await tests.browser.session.url();
    const openLink = () => clickByText(tests.browser, ".tool-workspace a", "Open in WhatsApp");
    if (currentEngine() === "webkit") {
      await openLink();
      expect(await tests.browser.waitForShellLine(/opening (\S+) in the user's browser/)).toBe(link);
    } else {
      // Chromium would open a tab: the click is recorded and its navigation cancelled.
      await execute(
        `window.__opened = [];
         addEventListener('click', (event) => {
           const anchor = event.target.closest('a');
           window.__opened.push([anchor.href, anchor.target, anchor.rel]);
           event.preventDefault();
         }, { once: true });`,
      );
      await openLink();
      expect(await execute("return window.__opened;")).toEqual([[link, "_blank", "noopener noreferrer"]]);
    }
    expect(await tests.browser.session.url()).toBe(page);
    expect(await form.textOf(".web-cleaned")).toBe("Cleaned number: 15551234567");
    await screenshot("whatsapp", ".web-link");

    await form.openTool("/web-utilities/browser-info");
    expect(await form.sectionLabels()).toEqual(["🌐 Browser", "💻 System", "🗣️ Language", "🖥️ Display", "👆 Input"]);
    const cells = Object.fromEntries((await form.resultCells()).map((cell) => [cell.label, cell.value]));
    const platform = await execute<{ userAgent: string; screen: string; timeZone: string; language: string }>(
      `return { userAgent: navigator.userAgent, screen: screen.width + ' × ' + screen.height,
                timeZone: Intl.DateTimeFormat().resolvedOptions().timeZone, language: navigator.language };`,
    );
    expect(cells["User Agent"]).toBe(platform.userAgent);
    expect(cells["Screen Resolution"]).toBe(platform.screen);
    expect(cells["Timezone"]).toBe(platform.timeZone);
    expect(cells["Primary Language"]).toBe(platform.language);
    expect(cells["Operating System"]).toBe("Linux");
    if (currentEngine() === "webkit") {
      // The app window says what it is, not the Safari its user agent names.
      expect(cells["Browser"]).toBe(`WebKitGTK ${/AppleWebKit\/([\d.]+)/.exec(platform.userAgent)![1]}`);
    } else {
      expect(cells["Browser"]).toBe(`Google Chrome ${/Chrome\/([\d.]+)/.exec(platform.userAgent)![1]}`);
    }
    const expectedText = await execute<string>(
      `return [...document.querySelectorAll('.tool-workspace .tool-section')].map((section) =>
         [section.querySelector('.section-label').textContent.replace(/^\\S+ /, ''),
          ...[...section.querySelectorAll('.result-item')].map((item) =>
            '  ' + item.querySelector('.result-label').textContent + ': ' + item.querySelector('.result-value').textContent)].join('\\n')).join('\\n\\n');`,
    );
    expect(expectedText.split("\n").slice(0, 2)).toEqual(["Browser", `  Browser: ${cells["Browser"]}`]);
    expect(await form.copyWith("Copy All Info")).toBe(expectedText);
    expect(await buttonTexts()).toContain("✓ Copied All Info!");
    await screenshot("browser-info");

    await form.openTool("/web-utilities/screen-resolution-checker");
    const tile = async (name: string) => (await form.resultCells()).find((cell) => cell.label.endsWith(` ${name}`))?.value;
    const viewport = () => execute<string>("return innerWidth + ' × ' + innerHeight;");
    expect((await form.resultCells()).map((cell) => cell.label)).toEqual([
      "🖥️ Screen Resolution",
      "📐 Viewport Size",
      "🔍 Device Pixel Ratio",
      "🎨 Color Depth",
      "🔄 Orientation",
      "📱 Device Type",
      "✨ Effective Resolution",
      "📏 Aspect Ratio",
    ]);
    expect(await tile("Viewport Size")).toBe(await viewport());
    expect(await tile("Device Type")).toBe("Desktop");
    try {
      await tests.browser.session.setWindowRect({ width: 800, height: 600 });
      const smaller = await settled(async () => (await tile("Viewport Size")) === (await viewport()), true);
      expect(smaller).toBe(true);
      expect(await execute<number>("return innerWidth;")).toBeLessThan(1024);
      expect(await tile("Device Type")).toBe("Tablet");
      expect(await tile("Orientation")).toMatch(/^Landscape/);
      await screenshot("screen");
    } finally {
      await tests.browser.session.setWindowRect({ width: 1280, height: 800 });
    }
    expect(await settled(() => tile("Device Type"), "Desktop")).toBe("Desktop");
    expect(await tile("Viewport Size")).toBe(await viewport());
  });
});
