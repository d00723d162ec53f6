// The legal page generators: documents built from the form, the alert on a missing name, copying,
// and names with markup characters shown as plain text.

import { describe, expect, it } from "vitest";

import { disclaimerText } from "../tools/legal/disclaimer-generator/disclaimer";
import { utcDateText } from "../tools/legal/documents/documentText";
import { privacyPolicyText } from "../tools/legal/privacy-policy-generator/privacyPolicy";
import { termsAndConditionsText } from "../tools/legal/terms-and-conditions-generator/termsAndConditions";
import { currentEngine } from "./harness/engines";
import { clickByText } from "./harness/interaction";
import { browserPerFile } from "./harness/toolForms";
import { sleep, WebDriverError, type Session } from "./harness/webdriver";

const MARKUP_NAME = `<b>"Tom's" & Co</b>`;

/** Waits for the page's modal alert, accepts it and gives its message. */
async function acceptAlert(session: Session): Promise<string> {
  const deadline = Date.now() + 5_000;
  for (;;) {
    try {
      const message = await session.alertText();
      await session.acceptAlert();
      return message;
    } catch (error) {
      if (!(error instanceof WebDriverError) || error.error !== "no such alert" || Date.now() > deadline) throw error;
      await sleep(50);
    }
  }
}

describe(`legal page generators (${currentEngine()})`, () => {
  const files = browserPerFile();
  const { form } = files;
  const session = () => files.browser.session;

  const documentText = (label: string) =>
    form.execute<string | null>(`return document.querySelector('.tool-workspace textarea[aria-label="${label}"]')?.value ?? null;`);
  const copyCaption = () =>
    form.execute<string | null>("return document.querySelector('.tool-workspace .legal-copy')?.textContent ?? null;");
  const check = (label: string) => clickByText(files.browser, ".tool-workspace label.check-option", label);

  /** Presses the generate button with a blank name: the page's alert, and the output as it was. */
  async function expectRefused(button: string, message: string, label: string, before: string | null) {
    await form.press(button);
    expect(await acceptAlert(session())).toBe(message);
    expect(await documentText(label)).toBe(before);
  }

  it("privacy policy: refuses a blank name, builds the document, copies it and shows a markup name as text", async () => {
    await form.openTool("/page-generators/privacy-policy-generator");
    expect(await form.sectionLabels()).toEqual(["Website Information", "Data Collected", "Third-Party Services"]);
    const label = "Generated Privacy Policy";
    await expectRefused("Generate Privacy Policy", "Please enter a website name.", label, null);
    await form.setField("Website Name *", "   ");
    await expectRefused("Generate Privacy Policy", "Please enter a website name.", label, null);

    await form.setField("Website Name *", MARKUP_NAME);
    await form.setField("Website URL", "https://acme.example/<i>");
    await form.setField("Contact Email", "hello@acme.example");
    await form.setField("Effective Date", "2024-12-24");
    await check("Cookies");
    await check("Payment Data");
    await check("Social Media");
    await form.press("Generate Privacy Policy");
    const expected = privacyPolicyText(
      {
        name: MARKUP_NAME,
        url: "https://acme.example/<i>",
        email: "hello@acme.example",
        effectiveDate: "2024-12-24",
        collected: new Set(["cookies", "payment"]),
        services: new Set(["socialMedia"]),
      },
      new Date(),
    );
    await session().waitFor(`return document.querySelector('.tool-workspace textarea[aria-label="${label}"]') !== null;`);
    expect(await documentText(label)).toBe(expected);
    expect(await form.sectionLabels()).toEqual(["Website Information", "Data Collected", "Third-Party Services", label]);
    // The name's tags are text in the text area, never elements of the page.
    expect(await form.execute("return document.querySelectorAll('.tool-workspace b, .tool-workspace i').length;")).toBe(0);
    expect(
      await form.execute(`const area = document.querySelector('.tool-workspace textarea[aria-label="${label}"]');
        return [area.readOnly, area.rows, getComputedStyle(area).fontFamily.includes('monospace')];`),
    ).toEqual([true, 20, true]);

    // Copying confirms on the button; a new generation, even of the same text, resets it at once.
    expect(await form.copyWith("Copy to Clipboard")).toBe(expected);
    expect(await copyCaption()).toBe("✓ Copied!");
    await form.press("Generate Privacy Policy");
    await session().waitFor("return document.querySelector('.tool-workspace .legal-copy')?.textContent === 'Copy to Clipboard';", {
      timeout: 1_000,
      what: "the copy button reset by a new generation",
    });
    // Left alone, the confirmation lasts about two seconds.
    await form.copyWith("Copy to Clipboard");
    const copiedAt = Date.now();
    await session().waitFor("return document.querySelector('.tool-workspace .legal-copy')?.textContent === 'Copy to Clipboard';", {
      timeout: 4_000,
      what: "the copy caption back",
    });
    expect(Date.now() - copiedAt).toBeGreaterThan(1_500);

    // A later blank name keeps the document; editing the form does not change it either.
    await form.setField("Website Name *", "");
    await expectRefused("Generate Privacy Policy", "Please enter a website name.", label, expected);
  });

  it("terms and conditions and the four disclaimers: fallbacks, numbering and today's UTC date", async () => {
    await form.openTool("/page-generators/terms-and-conditions-generator");
    expect(await form.sectionLabels()).toEqual(["Website / App Information", "Features & Services"]);
    const termsLabel = "Generated Terms & Conditions";
    await expectRefused("Generate Terms & Conditions", "Please enter a website/app name.", termsLabel, null);
    await form.setField("Website / App Name *", "  Acme App");
    await check("Subscriptions");
    await form.press("Generate Terms & Conditions");
    await session().waitFor(`return document.querySelector('.tool-workspace textarea[aria-label="${termsLabel}"]') !== null;`);
    const terms = (await documentText(termsLabel))!;
    // The date is today's in UTC; the rest follows from the form.
    const date = /^Last Updated: (\d{4}-\d{2}-\d{2})$/m.exec(terms)?.[1];
    expect([utcDateText(new Date(Date.now() - 60_000)), utcDateText(new Date())]).toContain(date);
    const features = new Set(["subscriptions"] as const);
    expect(terms).toBe(
      termsAndConditionsText({ name: "  Acme App", company: "", url: "", email: "", law: "", features }, new Date(`${date}T12:00:00Z`)),
    );
    expect(terms).toContain("\n\n2. SUBSCRIPTIONS\n\n");
    expect(terms).toContain("\n\n9. CONTACT US\n\nIf you have any questions about these Terms, please contact us:\n\n\n\n\n---\n");

    await form.openTool("/page-generators/disclaimer-generator");
    expect(await form.optionTexts("Disclaimer Type")).toEqual([
      "General Disclaimer",
      "Affiliate Disclaimer",
      "Professional Advice Disclaimer",
      "Views Expressed Disclaimer",
    ]);
    expect(await form.fieldValue("Disclaimer Type")).toBe("general");
    const disclaimerLabel = "Generated Disclaimer";
    await expectRefused("Generate Disclaimer", "Please enter a website name.", disclaimerLabel, null);
    await form.setField("Website Name *", MARKUP_NAME);
    await form.setField("Contact Email", "hello@acme.example");
    for (const [option, type] of [
      ["General Disclaimer", "general"],
      ["Views Expressed Disclaimer", "views"],
    ] as const) {
      await form.choose("Disclaimer Type", option);
      await form.press("Generate Disclaimer");
      await session().waitFor(
        `return document.querySelector('.tool-workspace textarea[aria-label="${disclaimerLabel}"]')?.value.includes(${JSON.stringify(
          `generated for ${MARKUP_NAME}.`,
        )}) && document.querySelector('.tool-workspace textarea').value.startsWith(${JSON.stringify(type === "views" ? "VIEWS" : "DISCLAIMER")});`,
      );
      const disclaimer = (await documentText(disclaimerLabel))!;
      const disclaimerDate = /^Last Updated: (\S+)$/m.exec(disclaimer)?.[1];
      expect(disclaimer).toBe(
        disclaimerText({ name: MARKUP_NAME, url: "", email: "hello@acme.example", type }, new Date(`${disclaimerDate}T12:00:00Z`)),
      );
    }
    expect(await form.execute("return document.querySelectorAll('.tool-workspace b').length;")).toBe(0);
  });
});
