import { describe, expect, it } from "vitest";
import { expectWellFormed } from "../documents/documentChecks";
import { PINNED_INSTANT } from "../documents/goldenCases";
import { DISCLAIMER_TYPES, disclaimerText, type DisclaimerType } from "./disclaimer";

const EXPECTED: Record<DisclaimerType, { title: string; question: string; closing: string; headings: string[] }> = {
  general: {
    title: "DISCLAIMER",
    question: "If you have any questions about this Disclaimer, please contact us:",
    closing: "This disclaimer was generated for Acme.",
    headings: ["EXTERNAL LINKS DISCLAIMER", "ERRORS AND OMISSIONS DISCLAIMER", "FAIR USE DISCLAIMER", "CONTACT US"],
  },
  affiliate: {
    title: "AFFILIATE DISCLAIMER",
    question: "If you have any questions about this Affiliate Disclaimer, please contact us:",
    closing: "This affiliate disclaimer was generated for Acme.",
    headings: ["COMPENSATION DISCLOSURE", "FTC DISCLAIMER", "EDITORIAL INTEGRITY", "CONTACT US"],
  },
  professional: {
    title: "PROFESSIONAL ADVICE DISCLAIMER",
    question: "If you have any questions about this Disclaimer, please contact us:",
    closing: "This professional advice disclaimer was generated for Acme.",
    headings: ["NOT PROFESSIONAL ADVICE", "USE AT YOUR OWN RISK", "PROFESSIONAL CONSULTATION", "CONTACT US"],
  },
  views: {
    title: "VIEWS EXPRESSED DISCLAIMER",
    question: "If you have any questions about this Disclaimer, please contact us:",
    closing: "This views expressed disclaimer was generated for Acme.",
    headings: ["PERSONAL OPINIONS", "GUEST CONTRIBUTORS", "NO ENDORSEMENT", "CONTACT US"],
  },
};

describe("disclaimers", () => {
  it("offers the four kinds in order, general first", () => {
    expect(DISCLAIMER_TYPES.map((type) => [type.value, type.label])).toEqual([
      ["general", "General Disclaimer"],
      ["affiliate", "Affiliate Disclaimer"],
      ["professional", "Professional Advice Disclaimer"],
      ["views", "Views Expressed Disclaimer"],
    ]);
  });

  it.each(DISCLAIMER_TYPES.map((type) => type.value))("%s: title, date, headings, contact part and closing", (type) => {
    const expected = EXPECTED[type];
    for (const contactFilled of [false, true]) {
      const contact = contactFilled ? { url: "https://a.example", email: "me@a.example" } : { url: "", email: "" };
      const text = disclaimerText({ name: "Acme", type, ...contact }, PINNED_INSTANT);
      expectWellFormed(text, expected.question, contactFilled);
      expect(text.startsWith(`${expected.title}\n\nLast Updated: 2025-02-01\n\n`)).toBe(true);
      const headings = text.split("\n\n").filter((block) => /^[A-Z][A-Z ]+$/.test(block));
      expect(headings).toEqual([expected.title, ...expected.headings]);
      expect(text.endsWith(`\n\n---\n${expected.closing}`)).toBe(true);
      expect(text).toContain(contactFilled ? "https://a.example" : "this website");
    }
  });

  it("names the site by its address, or as this website, beside the name", () => {
    const site = (url: string, type: DisclaimerType) => disclaimerText({ name: "Acme", url, email: "", type }, PINNED_INSTANT);
    expect(site("", "views")).toContain("expressed on Acme (this website) are");
    expect(site("https://a.example", "affiliate")).toContain("\n\nAcme (https://a.example) is a participant");
    expect(site("https://a.example", "affiliate")).toContain("Any/all of the links on https://a.example are affiliate links");
    expect(site("", "general")).toContain("The information contained on this website (the \"Site\")");
  });
});
