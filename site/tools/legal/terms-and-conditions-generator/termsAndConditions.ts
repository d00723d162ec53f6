import { closingBlock, contactBlock, documentText, siteReference, utcDateText, type DocumentBlock } from "../documents/documentText";

export const TERMS_BLANK_NAME_MESSAGE = "Please enter a website/app name.";

export const TERMS_FEATURES = [
  { key: "userAccounts", label: "User Accounts" },
  { key: "digitalProducts", label: "Digital Products" },
  { key: "subscriptions", label: "Subscriptions" },
  { key: "userContent", label: "User-Generated Content" },
] as const;

export type TermsFeatureKey = (typeof TERMS_FEATURES)[number]["key"];

export interface TermsForm {
  readonly name: string;
  readonly company: string;
  readonly url: string;
  readonly email: string;
  readonly law: string;
  readonly features: ReadonlySet<TermsFeatureKey>;
}

interface TermsSection {
  readonly title: string;
  readonly paragraphs: readonly DocumentBlock[];
}

export function termsAndConditionsText(form: TermsForm, now: Date): string {
  const { name, url, email, features } = form;
  const owner = form.company === "" ? name : form.company;
  const law = form.law === "" ? "the applicable jurisdiction" : form.law;

  const sections: TermsSection[] = [
    {
      title: "USE OF THE SERVICE",
      paragraphs: [
        "By using this Service, you warrant that you are at least 18 years of age or have the consent of a parent or guardian. You agree to use the Service only for lawful purposes and in a way that does not infringe the rights of, restrict, or inhibit anyone else's use and enjoyment of the Service.",
      ],
    },
  ];
  if (features.has("userAccounts")) {
    sections.push({
      title: "USER ACCOUNTS",
      paragraphs: [
        "When you create an account with us, you must provide accurate, complete, and current information at all times. Failure to do so constitutes a breach of the Terms, which may result in immediate termination of your account on our Service.",
        "You are responsible for safeguarding the password that you use to access the Service and for any activities or actions under your password. You agree not to disclose your password to any third party. You must notify us immediately upon becoming aware of any breach of security or unauthorized use of your account.",
        "We reserve the right to terminate or suspend your account immediately, without prior notice or liability, for any reason whatsoever, including without limitation if you breach the Terms.",
      ],
    });
  }
  if (features.has("digitalProducts")) {
    sections.push({
      title: "DIGITAL PRODUCTS AND PURCHASES",
      paragraphs: [
        "All purchases of digital products through our Service are final and non-refundable unless otherwise required by applicable law. We reserve the right to modify pricing at any time without prior notice.",
        "You are granted a limited, non-exclusive, non-transferable license to access and use digital products purchased through the Service for your personal, non-commercial use. You may not reproduce, distribute, modify, create derivative works of, publicly display, publicly perform, republish, download, store, or transmit any digital products obtained through the Service.",
      ],
    });
  }
  if (features.has("subscriptions")) {
    sections.push({
      title: "SUBSCRIPTIONS",
      paragraphs: [
        `Some parts of the Service are billed on a subscription basis ("Subscription(s)"). You will be billed in advance on a recurring and periodic basis ("Billing Cycle"). Billing cycles are set on a monthly or annual basis, depending on the type of subscription plan you select.`,
        `At the end of each Billing Cycle, your Subscription will automatically renew under the exact same conditions unless you cancel it or ${owner} cancels it. You may cancel your Subscription renewal either through your online account management page or by contacting our customer support team.`,
        `A valid payment method, including credit card, is required to process the payment for your Subscription. You shall provide ${owner} with accurate and complete billing information.`,
      ],
    });
  }
  if (features.has("userContent")) {
    sections.push({
      title: "USER-GENERATED CONTENT",
      paragraphs: [
        `Our Service may allow you to post, link, store, share, and otherwise make available certain information, text, graphics, videos, or other material ("Content"). You are responsible for the Content that you post on or through the Service, including its legality, reliability, and appropriateness.`,
        "By posting Content on or through the Service, you grant us the right and license to use, modify, publicly perform, publicly display, reproduce, and distribute such Content on and through the Service. You retain any and all of your rights to any Content you submit, post, or display on or through the Service, and you are responsible for protecting those rights.",
        "We reserve the right to remove any Content that violates these Terms or that we find objectionable in our sole discretion, without prior notice.",
      ],
    });
  }
  sections.push(
    {
      title: "INTELLECTUAL PROPERTY",
      paragraphs: [
        `The Service and its original content (excluding Content provided by users), features, and functionality are and will remain the exclusive property of ${owner} and its licensors. The Service is protected by copyright, trademark, and other laws of both ${law} and foreign countries. Our trademarks and trade dress may not be used in connection with any product or service without the prior written consent of ${owner}.`,
      ],
    },
    {
      title: "LINKS TO OTHER WEBSITES",
      paragraphs: [
        `Our Service may contain links to third-party websites or services that are not owned or controlled by ${owner}. ${owner} has no control over, and assumes no responsibility for, the content, privacy policies, or practices of any third-party websites or services. You further acknowledge and agree that ${owner} shall not be responsible or liable, directly or indirectly, for any damage or loss caused or alleged to be caused by or in connection with the use of or reliance on any such content, goods, or services available on or through any such websites or services.`,
      ],
    },
    {
      title: "LIMITATION OF LIABILITY",
      paragraphs: [
        `In no event shall ${owner}, nor its directors, employees, partners, agents, suppliers, or affiliates, be liable for any indirect, incidental, special, consequential, or punitive damages, including without limitation, loss of profits, data, use, goodwill, or other intangible losses, resulting from your access to or use of or inability to access or use the Service.`,
      ],
    },
    {
      title: "DISCLAIMER",
      paragraphs: [
        `Your use of the Service is at your sole risk. The Service is provided on an "AS IS" and "AS AVAILABLE" basis. The Service is provided without warranties of any kind, whether express or implied, including, but not limited to, implied warranties of merchantability, fitness for a particular purpose, non-infringement, or course of performance.`,
      ],
    },
    {
      title: "GOVERNING LAW",
      paragraphs: [
        `These Terms shall be governed and construed in accordance with the laws of ${law}, without regard to its conflict of law provisions.`,
        "Our failure to enforce any right or provision of these Terms will not be considered a waiver of those rights.",
      ],
    },
    {
      title: "CHANGES TO TERMS",
      paragraphs: [
        "We reserve the right, at our sole discretion, to modify or replace these Terms at any time. If a revision is material, we will try to provide at least 30 days' notice prior to any new terms taking effect. What constitutes a material change will be determined at our sole discretion.",
        "By continuing to access or use our Service after those revisions become effective, you agree to be bound by the revised terms.",
      ],
    },
    {
      title: "CONTACT US",
      paragraphs: [
        "If you have any questions about these Terms, please contact us:",
        contactBlock(email, url, "• By visiting: "),
        closingBlock(`These terms and conditions were generated for ${name}.`),
      ],
    },
  );

  return documentText([
    "TERMS AND CONDITIONS",
    `Last Updated: ${utcDateText(now)}`,
    `Please read these Terms and Conditions ("Terms", "Terms and Conditions") carefully before using ${siteReference(url)} (the "Service") operated by ${owner} ("us", "we", or "our").`,
    "Your access to and use of the Service is conditioned on your acceptance of and compliance with these Terms. These Terms apply to all visitors, users, and others who access or use the Service. By accessing or using the Service, you agree to be bound by these Terms.",
    ...sections.flatMap((section, index) => [`${index + 1}. ${section.title}`, ...section.paragraphs]),
  ]);
}
