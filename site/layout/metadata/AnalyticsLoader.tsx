import { useEffect } from "react";
import { useLocation } from "react-router";
import { siteSettings } from "../../siteSettings";
import { analyticsEnabled, reportPageView, startAnalytics } from "./analytics";

/**
 * Loads the analytics tag once the page is interactive (effects run only after hydration) and
 * reports a page view for the first path and for every path the site moves to.
 */
export function AnalyticsLoader() {
  const { pathname } = useLocation();
  useEffect(() => {
    if (!analyticsEnabled(siteSettings)) return;
    startAnalytics(document, siteSettings);
    reportPageView(document, pathname);
  }, [pathname]);
  return null;
}
