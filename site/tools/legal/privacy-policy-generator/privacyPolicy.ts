import {
  bulletLines,
  closingBlock,
  contactBlock,
  documentText,
  siteReference,
  utcDateText,
  type DocumentBlock,
} from "../documents/documentText";

export const PRIVACY_BLANK_NAME_MESSAGE = "Please enter a website name.";

export const COLLECTED_DATA = [
  { key: "cookies", label: "Cookies", item: "Cookies and tracking technologies" },
  { key: "analytics", label: "Analytics", item: "Analytics and usage data" },
  { key: "personalInfo", label: "Personal Info", item: "Personal information (name, email, address)" },
  { key: "payment", label: "Payment Data", item: "Payment and billing information" },
] as const;

export const THIRD_PARTY_SERVICES = [
  { key: "googleAnalytics", label: "Google Analytics", item: "Google Analytics" },
  { key: "googleAdSense", label: "Google AdSense", item: "Google AdSense" },
  { key: "socialMedia", label: "Social Media", item: "Social media platforms (Facebook, Twitter, etc.)" },
] as const;

export type CollectedDataKey = (typeof COLLECTED_DATA)[number]["key"];
export type ThirdPartyServiceKey = (typeof THIRD_PARTY_SERVICES)[number]["key"];

export interface PrivacyPolicyForm {
  readonly name: string;
  readonly url: string;
  readonly email: string;
  /** The date field's text ("YYYY-MM-DD"), or "" for none. */
  readonly effectiveDate: string;
  readonly collected: ReadonlySet<CollectedDataKey>;
  readonly services: ReadonlySet<ThirdPartyServiceKey>;
}

const USE_PURPOSES = [
  "To provide and maintain our Site",
  "To notify you about changes to our Site",
  "To allow you to participate in interactive features when you choose to do so",
  "To provide customer support",
  "To gather analysis or valuable information so that we can improve our Site",
  "To monitor the usage of our Site",
  "To detect, prevent, and address technical issues",
];

const RIGHTS = [
  "Access the personal data we hold about you",
  "Request correction of inaccurate data",
  "Request deletion of your personal data",
  "Object to processing of your personal data",
  "Request restriction of processing your personal data",
  "Request transfer of your personal data",
  "Withdraw consent at any time",
];

const COOKIES_IN_USE =
  "We use cookies and similar tracking technologies to track activity on our Site and hold certain information. Cookies are files with a small amount of data that may include an anonymous unique identifier. You can instruct your browser to refuse all cookies or to indicate when a cookie is being sent.";
const COOKIES_REFUSED = " However, if you do not accept cookies, you may not be able to use some portions of our Site.";
const COOKIES_MAYBE = "We may use cookies and similar technologies as described in this policy.";

export function privacyPolicyText(form: PrivacyPolicyForm, now: Date): string {
  const { name, url, email } = form;
  const date = form.effectiveDate === "" ? utcDateText(now) : form.effectiveDate;
  const collectedItems = COLLECTED_DATA.filter((entry) => form.collected.has(entry.key)).map((entry) => entry.item);
  const serviceItems = THIRD_PARTY_SERVICES.filter((entry) => form.services.has(entry.key)).map((entry) => entry.item);
  const withServices = serviceItems.length > 0;
  const cookies = form.collected.has("cookies");

  const blocks: DocumentBlock[] = [
    "PRIVACY POLICY",
    `Effective Date: ${date}`,
    `${name} ("we", "us", or "our") operates ${siteReference(url)} (the "Site"). This page informs you of our policies regarding the collection, use, and disclosure of personal data when you use our Site and the choices you have associated with that data.`,
    "1. INFORMATION WE COLLECT",
    ...(collectedItems.length > 0
      ? ["We collect the following types of information:", bulletLines(collectedItems)]
      : ["We do not actively collect specific categories of personal data beyond what is necessary for the operation of this website."]),
    "2. HOW WE USE YOUR INFORMATION",
    "We use the collected data for the following purposes:",
    bulletLines(USE_PURPOSES),
    "3. DATA RETENTION",
    "We will retain your personal data only for as long as is necessary for the purposes set out in this Privacy Policy. We will retain and use your data to the extent necessary to comply with our legal obligations, resolve disputes, and enforce our policies.",
    "4. DATA SECURITY",
    "The security of your data is important to us. We strive to use commercially acceptable means to protect your personal data, but remember that no method of transmission over the Internet or method of electronic storage is 100% secure.",
  ];

  // The third-party section, when present, comes fifth and moves the later sections down by one.
  let section = 5;
  if (withServices) {
    blocks.push(
      `${section++}. THIRD-PARTY SERVICES`,
      "We may employ the following third-party services on our Site:",
      bulletLines(serviceItems),
      "These third-party service providers have access to your personal data only to perform specific tasks on our behalf and are obligated not to disclose or use it for any other purpose. Please refer to each service's own privacy policy for more information.",
    );
  }
  blocks.push(
    `${section++}. COOKIES`,
    cookies ? COOKIES_IN_USE + (withServices ? COOKIES_REFUSED : "") : COOKIES_MAYBE,
    `${section++}. CHILDREN'S PRIVACY`,
    "Our Site does not address anyone under the age of 13. We do not knowingly collect personally identifiable information from anyone under the age of 13. If you are a parent or guardian and you are aware that your child has provided us with personal data, please contact us.",
    `${section++}. YOUR RIGHTS`,
    ["You have the right to:", ...bulletLines(RIGHTS)],
    `${section++}. CHANGES TO THIS PRIVACY POLICY`,
    `We may update our Privacy Policy from time to time. We will notify you of any changes by posting the new Privacy Policy on this page and updating the "Effective Date" at the top of this Privacy Policy.`,
    `${section}. CONTACT US`,
    "If you have any questions about this Privacy Policy, please contact us:",
    contactBlock(email, url, "• By visiting this page on our website: "),
    closingBlock(`This privacy policy was generated for ${name}.`),
  );
  return documentText(blocks);
}
