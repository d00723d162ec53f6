// The favicon set: which squares are made, how the picture covers each, and the page of tags that
// comes with them.

/** Square edges, in the order the archive lists them. */
export const FAVICON_SIZES = [16, 32, 48, 128, 192, 512] as const;

/** The edge whose PNG doubles as "favicon.ico" (the same bytes, not an icon container). */
export const ICO_SOURCE_SIZE = 32;

export const ARCHIVE_NAME = "favicons.zip";

export const faviconFileName = (edge: number) => `favicon-${edge}x${edge}.png`;

export interface SourceRegion {
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
}

/**
 * The part of a `width` × `height` picture that shows in a square when the picture is scaled by
 * max(edge / width, edge / height) to cover it, centred: the middle square of its shorter side's length.
 * Drawing just this region keeps the cut-off parts from bleeding into the edge pixels.
 */
export function coverRegion(width: number, height: number): SourceRegion {
  const side = Math.min(width, height);
  return { x: (width - side) / 2, y: (height - side) / 2, width: side, height: side };
}

const LINK_TAGS = [
  '<link rel="icon" type="image/x-icon" href="/favicon.ico">',
  '<link rel="icon" type="image/png" sizes="32x32" href="/favicon-32x32.png">',
  '<link rel="icon" type="image/png" sizes="16x16" href="/favicon-16x16.png">',
  '<link rel="apple-touch-icon" sizes="192x192" href="/favicon-192x192.png">',
];

const escapeHtml = (text: string) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

/** "instructions.html": the tags to copy, shown as text, one per line. */
export const INSTRUCTIONS_HTML = [
  "<h3>Add these tags to your HTML &lt;head&gt;</h3>",
  "<code>",
  ...LINK_TAGS.map((tag) => `${escapeHtml(tag)}<br>`),
  "</code>",
  "",
].join("\n");

/** The list under "What you get": file name and note. */
export const FAVICON_CONTENTS: readonly (readonly [string, string])[] = [
  ["favicon.ico", "- Standard browser favicon"],
  ["favicon-16x16.png", "- Small web UI"],
  ["favicon-32x32.png", "- Standard web UI"],
  ["favicon-48x48.png", "- Windows UI"],
  ["favicon-128x128.png", "- Chrome Web Store"],
  ["favicon-192x192.png", "- Android / Apple Touch"],
  ["favicon-512x512.png", "- Android / PWA Large"],
  ["instructions.html", "- Ready-to-copy meta tags"],
];
