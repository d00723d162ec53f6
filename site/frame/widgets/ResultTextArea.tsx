import { useMemo } from "react";
import { TextArea, type TextAreaProps } from "./TextFields";
import { previewNote, previewOfText } from "./textPreview";

type ResultTextAreaProps = Omit<TextAreaProps, "value" | "readOnly" | "onChange" | "onValueChange"> & {
  readonly text: string;
  /** The most UTF-16 units shown; a longer text is cut, with a note saying so. */
  readonly previewLength?: number;
};

/** A read-only text area showing a computed text, or the start of it when the text is very long. */
export function ResultTextArea({ text, previewLength, ...props }: ResultTextAreaProps) {
  const preview = useMemo(() => previewOfText(text, previewLength), [text, previewLength]);
  return (
    <>
      <TextArea {...props} value={preview.shown} readOnly />
      {preview.truncated && <p className="result-preview-note">{previewNote(preview.shown.length, text.length)}</p>}
    </>
  );
}
