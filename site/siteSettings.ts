/**
 * Build-time settings, read from the environment of `npm run build` (Vite passes variables
 * starting with VITE_). The defaults are what the desktop build ships with.
 */
const environment = import.meta.env;

function setting(name: string, fallback: string): string {
  const value: unknown = environment[name];
  return typeof value === "string" && value !== "" ? value : fallback;
}

export const siteSettings = {
  /** Base web address for canonical, sharing and structured-data addresses, without a trailing "/". */
  baseUrl: setting("VITE_SITE_BASE_URL", "https://pocketbench.example"),
  /** The analytics tag's script address; empty means no tag is loaded. */
  analyticsScriptUrl: setting("VITE_ANALYTICS_SCRIPT_URL", ""),
  analyticsMeasurementId: setting("VITE_ANALYTICS_MEASUREMENT_ID", ""),
  contactEmail: setting("VITE_CONTACT_EMAIL", "hello@pocketbench.example"),
  twitterUrl: setting("VITE_TWITTER_URL", "https://x.com/pocketbench"),
  githubUrl: setting("VITE_GITHUB_URL", "https://github.com/pocketbench"),
  /** The address the QR code generator starts with. */
  qrExampleUrl: setting("VITE_QR_EXAMPLE_URL", "https://pocketbench.example"),
} as const;
