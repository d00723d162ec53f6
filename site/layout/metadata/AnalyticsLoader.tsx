export function AnalyticsLoader() {
  return null;
}
