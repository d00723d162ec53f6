import { bulletLines, closingBlock, contactBlock, documentText, siteReference, utcDateText, type DocumentBlock } from "../documents/documentText";

export const DISCLAIMER_BLANK_NAME_MESSAGE = "Please enter a website name.";

export type DisclaimerType = "general" | "affiliate" | "professional" | "views";

export const DISCLAIMER_TYPES: readonly { readonly value: DisclaimerType; readonly label: string }[] = [
  { value: "general", label: "General Disclaimer" },
  { value: "affiliate", label: "Affiliate Disclaimer" },
  { value: "professional", label: "Professional Advice Disclaimer" },
  { value: "views", label: "Views Expressed Disclaimer" },
];

export interface DisclaimerForm {
  readonly name: string;
  readonly url: string;
  readonly email: string;
  readonly type: DisclaimerType;
}

interface DisclaimerTemplate {
  readonly title: string;
  readonly body: readonly DocumentBlock[];
  readonly question: string;
  readonly closing: string;
}

function disclaimerTemplate(type: DisclaimerType, name: string, site: string): DisclaimerTemplate {
  switch (type) {
    case "general":
      return {
        title: "DISCLAIMER",
        body: [
          `The information contained on ${site} (the "Site") is for general information purposes only. ${name} assumes no responsibility for errors or omissions in the contents of the Site.`,
          `In no event shall ${name} be liable for any special, direct, indirect, consequential, or incidental damages or any damages whatsoever, whether in an action of contract, negligence, or other tort, arising out of or in connection with the use of the Site or the contents of the Site. ${name} reserves the right to make additions, deletions, or modifications to the contents on the Site at any time without prior notice.`,
          "EXTERNAL LINKS DISCLAIMER",
          `The Site may contain links to external websites that are not provided or maintained by or in any way affiliated with ${name}. Please note that ${name} does not guarantee the accuracy, relevance, timeliness, or completeness of any information on these external websites.`,
          "ERRORS AND OMISSIONS DISCLAIMER",
          `The information given by the Site is for general guidance on matters of interest only. Even if ${name} takes every precaution to ensure that the content of the Site is both current and accurate, errors can occur. Plus, given the changing nature of laws, rules, and regulations, there may be delays, omissions, or inaccuracies in the information contained on the Site.`,
          `${name} is not responsible for any errors or omissions, or for the results obtained from the use of this information.`,
          "FAIR USE DISCLAIMER",
          `The Site may contain copyrighted material the use of which has not always been specifically authorized by the copyright owner. ${name} makes such material available for criticism, comment, news reporting, teaching, scholarship, or research. ${name} believes this constitutes a "fair use" of any such copyrighted material as provided for in section 107 of the United States Copyright law.`,
        ],
        question: "If you have any questions about this Disclaimer, please contact us:",
        closing: `This disclaimer was generated for ${name}.`,
      };
    case "affiliate":
      return {
        title: "AFFILIATE DISCLAIMER",
        body: [
          `${name} (${site}) is a participant in various affiliate marketing programs, which means we may get paid commissions on editorially chosen products purchased through our links to retailer sites.`,
          "COMPENSATION DISCLOSURE",
          `Some of the links on the Site are affiliate links. This means if you click on the link and purchase an item, ${name} will receive an affiliate commission at no extra cost to you. Regardless, we only recommend products or services we use personally and believe will add value to our readers.`,
          "FTC DISCLAIMER",
          `In accordance with the FTC guidelines, please assume the following about links and posts on this site: Any/all of the links on ${site} are affiliate links of which ${name} receives a small commission from sales of certain items, but the price is the same for you.`,
          `${name} is a participant in affiliate programs designed to provide a means for sites to earn advertising fees by advertising and linking to partner websites. As part of these programs, the website is compensated for referring traffic and business to these companies.`,
          "EDITORIAL INTEGRITY",
          "Our editorial content is not influenced by our affiliate partnerships. The opinions expressed in our reviews, articles, and recommendations are solely ours. We are committed to providing honest and unbiased reviews to help our readers make informed decisions.",
        ],
        question: "If you have any questions about this Affiliate Disclaimer, please contact us:",
        closing: `This affiliate disclaimer was generated for ${name}.`,
      };
    case "professional":
      return {
        title: "PROFESSIONAL ADVICE DISCLAIMER",
        body: [
          `The information provided by ${name} (${site}) is for general informational purposes only. All information on the Site is provided in good faith, however, we make no representation or warranty of any kind, express or implied, regarding the accuracy, adequacy, validity, reliability, availability, or completeness of any information on the Site.`,
          "NOT PROFESSIONAL ADVICE",
          "The Site cannot and does not contain professional advice. The information is provided for general informational and educational purposes only and is not a substitute for professional advice. Accordingly, before taking any actions based upon such information, we encourage you to consult with the appropriate professionals.",
          [
            "We do not provide any kind of professional advice, including but not limited to:",
            ...bulletLines(["Legal advice", "Financial or investment advice", "Medical or health advice", "Tax advice", "Accounting advice"]),
          ],
          "USE AT YOUR OWN RISK",
          `The use of any information provided on the Site is solely at your own risk. ${name} shall not be held liable for any loss or damage arising from the use of information provided on the Site.`,
          "PROFESSIONAL CONSULTATION",
          "For any specific professional concerns or situations, you should consult with a qualified professional in the relevant field. Do not disregard professional advice or delay in seeking it because of something you have read on this Site.",
        ],
        question: "If you have any questions about this Disclaimer, please contact us:",
        closing: `This professional advice disclaimer was generated for ${name}.`,
      };
    case "views":
      return {
        title: "VIEWS EXPRESSED DISCLAIMER",
        body: [
          `The views and opinions expressed on ${name} (${site}) are those of the authors and do not necessarily reflect the official policy or position of any other agency, organization, employer, or company.`,
          "PERSONAL OPINIONS",
          "All content provided on this Site is for informational purposes only. The owner of this Site makes no representations as to the accuracy or completeness of any information on this site or found by following any link on this site.",
          `Comments published by users are their sole responsibility. The users will take full responsibility, liability, and blame for any libel or litigation that results from something written in or as a direct result of something written in a comment. ${name} is not liable for any comment published by users and reserves the right to delete any comment for any reason whatsoever.`,
          "GUEST CONTRIBUTORS",
          `The views expressed by guest contributors or in guest articles are their own and do not necessarily represent the views of ${name}. ${name} is not responsible for the content of any guest contributions.`,
          "NO ENDORSEMENT",
          `The mention of any product, service, or organization on the Site does not constitute an endorsement by ${name}. The information is provided "as is" without any warranty of any kind.`,
        ],
        question: "If you have any questions about this Disclaimer, please contact us:",
        closing: `This views expressed disclaimer was generated for ${name}.`,
      };
  }
}

export function disclaimerText(form: DisclaimerForm, now: Date): string {
  const template = disclaimerTemplate(form.type, form.name, siteReference(form.url));
  return documentText([
    template.title,
    `Last Updated: ${utcDateText(now)}`,
    ...template.body,
    "CONTACT US",
    template.question,
    contactBlock(form.email, form.url, "• By visiting: "),
    closingBlock(template.closing),
  ]);
}
