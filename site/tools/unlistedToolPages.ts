/**
 * Tool pages that exist but are listed nowhere in the catalogue: reached only by their route.
 * "page-generators" and "web-utilities" are route prefixes with no category behind them.
 */
export const unlistedToolPages: readonly { readonly route: string; readonly title: string }[] = [
  { route: "/calculators/age-calculator", title: "Age Calculator" },
  { route: "/calculators/calorie-calculator", title: "Calorie Calculator" },
  { route: "/calculators/discount-calculator", title: "Discount Calculator" },
  { route: "/calculators/margin-calculator", title: "Margin Calculator" },
  { route: "/calculators/sales-tax-calculator", title: "Sales Tax Calculator" },
  { route: "/calculators/tdee-calculator", title: "TDEE Calculator" },
  { route: "/date-and-time/days-calculator", title: "Days Calculator" },
  { route: "/date-and-time/hours-calculator", title: "Hours Calculator" },
  { route: "/date-and-time/month-calculator", title: "Month Calculator" },
  { route: "/dev-converters/json-to-xml", title: "JSON to XML" },
  { route: "/dev-converters/xml-to-json", title: "XML to JSON" },
  { route: "/files/credit-card-generator", title: "Credit Card Generator" },
  { route: "/files/credit-card-validator", title: "Credit Card Validator" },
  { route: "/files/vtt-to-srt", title: "VTT to SRT Converter" },
  { route: "/finance/cpm-calculator", title: "CPM Calculator" },
  { route: "/finance/paypal-fee-calculator", title: "PayPal Fee Calculator" },
  { route: "/finance/stripe-fee-calculator", title: "Stripe Fee Calculator" },
  { route: "/numbers/number-to-words", title: "Number to Words" },
  { route: "/page-generators/disclaimer-generator", title: "Disclaimer Generator" },
  { route: "/page-generators/privacy-policy-generator", title: "Privacy Policy Generator" },
  { route: "/page-generators/terms-and-conditions-generator", title: "Terms and Conditions Generator" },
  { route: "/text-tools/backwards-text-generator", title: "Backwards Text Generator" },
  { route: "/web-utilities/browser-info", title: "Browser Info" },
  { route: "/web-utilities/faq-schema-generator", title: "FAQ Schema Generator" },
  { route: "/web-utilities/open-graph-generator", title: "Open Graph Meta Tag Generator" },
  { route: "/web-utilities/screen-resolution-checker", title: "Screen Resolution Checker" },
  { route: "/web-utilities/utm-builder", title: "UTM Builder" },
  { route: "/web-utilities/whatsapp-link-generator", title: "WhatsApp Link Generator" },
];
