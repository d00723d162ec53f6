import { describe, expect, it } from "vitest";
import { everySubset, expectWellFormed, numberedHeadings } from "../documents/documentChecks";
import { PINNED_INSTANT } from "../documents/goldenCases";
import { COLLECTED_DATA, privacyPolicyText, THIRD_PARTY_SERVICES, type PrivacyPolicyForm } from "./privacyPolicy";

const QUESTION = "If you have any questions about this Privacy Policy, please contact us:";
const COOKIE_LAST_SENTENCE = "However, if you do not accept cookies, you may not be able to use some portions of our Site.";
const COOKIES_IN_USE_START = "We use cookies and similar tracking technologies";
const COOKIES_MAYBE = "We may use cookies and similar technologies as described in this policy.";

const form = (overrides: Partial<PrivacyPolicyForm>): PrivacyPolicyForm => ({
  name: "Acme",
  url: "",
  email: "",
  effectiveDate: "",
  collected: new Set(),
  services: new Set(),
  ...overrides,
});

const combinations = everySubset(COLLECTED_DATA.map((entry) => entry.key)).flatMap((collected) =>
  everySubset(THIRD_PARTY_SERVICES.map((entry) => entry.key)).map((services) => ({ collected, services })),
);

describe("privacy policy, every combination of boxes", () => {
  it("the table holds each of the 128 combinations once", () => {
    expect(new Set(combinations.map(({ collected, services }) => [...collected, "|", ...services].join())).size).toBe(128);
  });

  it.each(combinations.map((boxes) => [[...boxes.collected, ...boxes.services].join(", ") || "nothing", boxes] as const))(
    "%s",
    (_name, { collected, services }) => {
      for (const contactFilled of [false, true]) {
        const contact = contactFilled ? { url: "https://a.example", email: "me@a.example" } : {};
        const text = privacyPolicyText(form({ collected, services, ...contact }), PINNED_INSTANT);
        expectWellFormed(text, QUESTION, contactFilled);

        const withServices = services.size > 0;
        const headings = numberedHeadings(text);
        expect(headings.map((heading) => heading.number)).toEqual(headings.map((_, index) => index + 1));
        expect(headings.map((heading) => heading.title)).toEqual([
          "INFORMATION WE COLLECT",
          "HOW WE USE YOUR INFORMATION",
          "DATA RETENTION",
          "DATA SECURITY",
          ...(withServices ? ["THIRD-PARTY SERVICES"] : []),
          "COOKIES",
          "CHILDREN'S PRIVACY",
          "YOUR RIGHTS",
          "CHANGES TO THIS PRIVACY POLICY",
          "CONTACT US",
        ]);

        const lines = text.split("\n");
        for (const entry of COLLECTED_DATA) expect(lines.includes(`• ${entry.item}`)).toBe(collected.has(entry.key));
        for (const entry of THIRD_PARTY_SERVICES) expect(lines.includes(`• ${entry.item}`)).toBe(services.has(entry.key));
        // The listed items come in the order of the boxes.
        const bulletOrder = lines.filter((line) => [...COLLECTED_DATA, ...THIRD_PARTY_SERVICES].some((entry) => line === `• ${entry.item}`));
        expect(bulletOrder).toEqual(
          [...COLLECTED_DATA.filter((entry) => collected.has(entry.key)), ...THIRD_PARTY_SERVICES.filter((entry) => services.has(entry.key))].map(
            (entry) => `• ${entry.item}`,
          ),
        );
        expect(text.includes("We collect the following types of information:\n\n• ")).toBe(collected.size > 0);
        expect(text.includes("We do not actively collect specific categories")).toBe(collected.size === 0);

        const cookieParagraph = text.split("\n\n")[text.split("\n\n").findIndex((block) => / COOKIES$/.test(block)) + 1];
        if (!collected.has("cookies")) expect(cookieParagraph).toBe(COOKIES_MAYBE);
        else {
          expect(cookieParagraph?.startsWith(COOKIES_IN_USE_START)).toBe(true);
          expect(cookieParagraph?.endsWith(COOKIE_LAST_SENTENCE)).toBe(withServices);
          expect(cookieParagraph?.endsWith("when a cookie is being sent.")).toBe(!withServices);
        }
      }
    },
  );
});

describe("privacy policy values", () => {
  it("dates the policy with today's UTC date, or the effective date as the field gives it", () => {
    // The pinned instant is still 31 January in the test's zone (New York) but 1 February in UTC.
    expect(privacyPolicyText(form({}), PINNED_INSTANT)).toContain("\n\nEffective Date: 2025-02-01\n\n");
    expect(privacyPolicyText(form({ effectiveDate: "2023-07-04" }), PINNED_INSTANT)).toContain("\n\nEffective Date: 2023-07-04\n\n");
  });

  it("writes the name and address exactly as typed, leading spaces and markup characters included", () => {
    const name = `  <b>"Tom's" & Co</b>`;
    const text = privacyPolicyText(form({ name, url: " https://x.example/?a=1&b=<2> " }), PINNED_INSTANT);
    expect(text).toContain(`\n\n${name} ("we", "us", or "our") operates  https://x.example/?a=1&b=<2>  (the "Site").`);
    expect(text.endsWith(`\n---\nThis privacy policy was generated for ${name}.`)).toBe(true);
    expect(text).toContain("\n\n\n• By visiting this page on our website:  https://x.example/?a=1&b=<2> \n\n---");
  });

  it('says "this website" without an address and names the address only in the contact lines', () => {
    const text = privacyPolicyText(form({ email: "a@b.example" }), PINNED_INSTANT);
    expect(text).toContain(' operates this website (the "Site").');
    expect(text).toContain(`${QUESTION}\n\n• By email: a@b.example\n\n\n---\n`);
  });
});
