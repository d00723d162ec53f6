import { previewNote, previewOfText } from "../../../frame/widgets/textPreview";

/**
 * The most characters a highlighted panel draws: every claimed piece is an element, so the panel shows the
 * start of a long text (copying still takes the whole text).
 */
export const HIGHLIGHT_PREVIEW_LENGTH = 50_000;

export function highlightedPreview(text: string): { readonly shown: string; readonly note?: string } {
  const preview = previewOfText(text, HIGHLIGHT_PREVIEW_LENGTH);
  return preview.truncated ? { shown: preview.shown, note: previewNote(preview.shown.length, text.length) } : preview;
}
