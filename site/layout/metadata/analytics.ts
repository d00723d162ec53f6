/**
 * The outside analytics service: its tag script reads commands from a queue on the window
 * (`dataLayer`), each an argument list. Commands queued before the script arrives are read when it does.
 */

export interface AnalyticsSettings {
  /** The tag script's address; empty when the site reports to no analytics service. */
  readonly analyticsScriptUrl: string;
  readonly analyticsMeasurementId: string;
}

declare global {
  interface Window {
    dataLayer?: unknown[];
  }
}

const tagMarker = "data-analytics-tag";

export function analyticsEnabled(settings: AnalyticsSettings): boolean {
  return settings.analyticsScriptUrl !== "";
}

function queueCommand(target: Window, ...command: unknown[]): void {
  // The service expects each command as an arguments object, not as an array.
  function asArguments(..._command: unknown[]): IArguments {
    return arguments;
  }
  (target.dataLayer ??= []).push(asArguments(...command));
}

/** Inserts the tag script (once per document) and configures the service with the measurement id. */
export function startAnalytics(document: Document, settings: AnalyticsSettings): void {
  const target = document.defaultView;
  if (!target || document.querySelector(`script[${tagMarker}]`)) return;
  const script = document.createElement("script");
  script.async = true;
  script.src = settings.analyticsScriptUrl;
  script.setAttribute(tagMarker, "");
  document.head.append(script);
  queueCommand(target, "js", new Date());
  // Page views are reported by the site itself, one per path it shows.
  queueCommand(target, "config", settings.analyticsMeasurementId, { send_page_view: false });
}

/** Reports that the page at a path of this site is shown. */
export function reportPageView(document: Document, path: string): void {
  const target = document.defaultView;
  if (!target) return;
  queueCommand(target, "event", "page_view", {
    page_path: path,
    page_location: new URL(path, target.location.href).href,
    page_title: document.title,
  });
}
