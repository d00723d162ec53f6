/** Plain reading styles for rendered HTML; the preview is a white page in either theme. */
const previewStyles = `
body { margin: 16px; font-family: system-ui, -apple-system, "Segoe UI", Roboto, sans-serif; line-height: 1.6; color: #1f2430; background: #fff; overflow-wrap: anywhere; }
img { max-width: 100%; height: auto; }
pre { padding: 12px; overflow: auto; background: #f3f4f8; border-radius: 6px; }
code { font-family: ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace; }
blockquote { margin-left: 0; padding-left: 12px; border-left: 4px solid #c9cde0; color: #4b5275; }
table { border-collapse: collapse; }
th, td { padding: 4px 8px; border: 1px solid #c9cde0; }
`;

/** The document shown in a preview frame: the HTML as it is, inside a page with reading styles. */
export function htmlPreviewDocument(html: string): string {
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><style>${previewStyles}</style></head><body>${html}</body></html>`;
}
