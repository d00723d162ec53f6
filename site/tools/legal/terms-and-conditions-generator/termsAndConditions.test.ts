import { describe, expect, it } from "vitest";
import { everySubset, expectWellFormed, numberedHeadings } from "../documents/documentChecks";
import { PINNED_INSTANT } from "../documents/goldenCases";
import { TERMS_FEATURES, termsAndConditionsText, type TermsFeatureKey, type TermsForm } from "./termsAndConditions";

const QUESTION = "If you have any questions about these Terms, please contact us:";

const FEATURE_SECTIONS: Record<TermsFeatureKey, string> = {
  userAccounts: "USER ACCOUNTS",
  digitalProducts: "DIGITAL PRODUCTS AND PURCHASES",
  subscriptions: "SUBSCRIPTIONS",
  userContent: "USER-GENERATED CONTENT",
};

const form = (overrides: Partial<TermsForm>): TermsForm => ({
  name: "Acme",
  company: "",
  url: "",
  email: "",
  law: "",
  features: new Set(),
  ...overrides,
});

describe("terms and conditions, every combination of features", () => {
  it.each(everySubset(TERMS_FEATURES.map((feature) => feature.key)).map((features) => [[...features].join(", ") || "nothing", features] as const))(
    "%s",
    (_name, features) => {
      for (const contactFilled of [false, true]) {
        const contact = contactFilled ? { url: "https://a.example", email: "me@a.example" } : {};
        const text = termsAndConditionsText(form({ features, ...contact }), PINNED_INSTANT);
        expectWellFormed(text, QUESTION, contactFilled);

        const headings = numberedHeadings(text);
        expect(headings.map((heading) => heading.number)).toEqual(headings.map((_, index) => index + 1));
        expect(headings.map((heading) => heading.title)).toEqual([
          "USE OF THE SERVICE",
          ...TERMS_FEATURES.filter((feature) => features.has(feature.key)).map((feature) => FEATURE_SECTIONS[feature.key]),
          "INTELLECTUAL PROPERTY",
          "LINKS TO OTHER WEBSITES",
          "LIMITATION OF LIABILITY",
          "DISCLAIMER",
          "GOVERNING LAW",
          "CHANGES TO TERMS",
          "CONTACT US",
        ]);
        expect(headings.at(-1)?.number).toBe(8 + features.size);
      }
    },
  );
});

describe("terms and conditions values", () => {
  it("uses the company name as the owner, falling back to the website or app name, and the law or its fallback", () => {
    const withCompany = termsAndConditionsText(
      form({ name: "Acme App", company: "Acme LLC", law: "France", features: new Set(["subscriptions"]) }),
      PINNED_INSTANT,
    );
    expect(withCompany).toContain('operated by Acme LLC ("us", "we", or "our").');
    expect(withCompany).toContain("unless you cancel it or Acme LLC cancels it.");
    expect(withCompany).toContain("in accordance with the laws of France, without regard");
    expect(withCompany).toContain("other laws of both France and foreign countries.");
    expect(withCompany).not.toContain("Acme App ");
    expect(withCompany.endsWith("These terms and conditions were generated for Acme App.")).toBe(true);

    const bare = termsAndConditionsText(form({ name: "Acme App", features: new Set(["subscriptions"]) }), PINNED_INSTANT);
    expect(bare).toContain('operated by Acme App ("us", "we", or "our").');
    expect(bare).toContain("You shall provide Acme App with accurate and complete billing information.");
    expect(bare).toContain("the laws of the applicable jurisdiction, without regard");
    expect(bare).toContain("other laws of both the applicable jurisdiction and foreign countries.");
    expect(bare).toContain(' before using this website (the "Service")');
  });

  it("numbers only Subscriptions as section 2 and Contact Us as 9", () => {
    const headings = numberedHeadings(termsAndConditionsText(form({ features: new Set(["subscriptions"]) }), PINNED_INSTANT));
    expect(headings.slice(0, 2)).toEqual([
      { number: 1, title: "USE OF THE SERVICE" },
      { number: 2, title: "SUBSCRIPTIONS" },
    ]);
    expect(headings.at(-1)).toEqual({ number: 9, title: "CONTACT US" });
  });

  it("is dated today in UTC and keeps a name with leading spaces", () => {
    const text = termsAndConditionsText(form({ name: "  Acme" }), PINNED_INSTANT);
    expect(text.startsWith("TERMS AND CONDITIONS\n\nLast Updated: 2025-02-01\n\n")).toBe(true);
    expect(text).toContain("operated by   Acme (");
    expect(text.endsWith("generated for   Acme.")).toBe(true);
  });
});
