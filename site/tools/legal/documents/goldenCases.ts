// The documents pinned as golden files in ./golden, each built at a fixed instant.
import { disclaimerText } from "../disclaimer-generator/disclaimer";
import { privacyPolicyText } from "../privacy-policy-generator/privacyPolicy";
import { termsAndConditionsText } from "../terms-and-conditions-generator/termsAndConditions";

/** Late on 31 January in New York, already 1 February in UTC. */
export const PINNED_INSTANT = new Date("2025-01-31T23:30:00-05:00");

const site = { url: "https://acme.example", email: "hello@acme.example" };
const none = new Set<never>();

export const GOLDEN_CASES: readonly { readonly file: string; readonly text: () => string }[] = [
  {
    file: "privacy-nothing-checked.txt",
    text: () =>
      privacyPolicyText({ name: "Acme Blog", url: "", email: "", effectiveDate: "", collected: none, services: none }, PINNED_INSTANT),
  },
  {
    file: "privacy-everything-checked.txt",
    text: () =>
      privacyPolicyText(
        {
          name: "Acme Blog",
          ...site,
          effectiveDate: "2024-12-24",
          collected: new Set(["cookies", "analytics", "personalInfo", "payment"]),
          services: new Set(["googleAnalytics", "googleAdSense", "socialMedia"]),
        },
        PINNED_INSTANT,
      ),
  },
  {
    file: "privacy-cookies-only.txt",
    text: () =>
      privacyPolicyText({ name: "Acme Blog", ...site, effectiveDate: "", collected: new Set(["cookies"]), services: none }, PINNED_INSTANT),
  },
  {
    file: "privacy-one-service.txt",
    text: () =>
      privacyPolicyText(
        { name: "Acme Blog", url: "", email: site.email, effectiveDate: "", collected: none, services: new Set(["googleAdSense"]) },
        PINNED_INSTANT,
      ),
  },
  {
    file: "terms-nothing-checked.txt",
    text: () => termsAndConditionsText({ name: "Acme App", company: "", url: "", email: "", law: "", features: none }, PINNED_INSTANT),
  },
  {
    file: "terms-everything-checked.txt",
    text: () =>
      termsAndConditionsText(
        {
          name: "Acme App",
          company: "Acme Corp LLC",
          ...site,
          law: "United States, California",
          features: new Set(["userAccounts", "digitalProducts", "subscriptions", "userContent"]),
        },
        PINNED_INSTANT,
      ),
  },
  {
    file: "terms-subscriptions-only.txt",
    text: () =>
      termsAndConditionsText(
        { name: "Acme App", company: "", url: site.url, email: "", law: "Germany", features: new Set(["subscriptions"]) },
        PINNED_INSTANT,
      ),
  },
  {
    file: "disclaimer-general.txt",
    text: () => disclaimerText({ name: "Acme Blog", url: "", email: "", type: "general" }, PINNED_INSTANT),
  },
  {
    file: "disclaimer-affiliate.txt",
    text: () => disclaimerText({ name: "Acme Blog", ...site, type: "affiliate" }, PINNED_INSTANT),
  },
  {
    file: "disclaimer-professional.txt",
    text: () => disclaimerText({ name: "Acme Blog", url: site.url, email: "", type: "professional" }, PINNED_INSTANT),
  },
  {
    file: "disclaimer-views.txt",
    text: () => disclaimerText({ name: "Acme Blog", url: "", email: site.email, type: "views" }, PINNED_INSTANT),
  },
];
