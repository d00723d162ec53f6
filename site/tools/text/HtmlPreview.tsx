import { useMemo } from "react";
import { htmlPreviewDocument } from "./htmlPreviewDocument";

/**
 * HTML that a tool produced from the user's input, rendered in a frame with every sandbox
 * restriction: its scripts and event handlers do not run, and it has an origin of its own, so it
 * cannot reach the page or the site's storage.
 */
export function HtmlPreview({ html }: { readonly html: string }) {
  const previewDocument = useMemo(() => htmlPreviewDocument(html), [html]);
  return <iframe className="html-preview" title="HTML preview" sandbox="" srcDoc={previewDocument} />;
}
