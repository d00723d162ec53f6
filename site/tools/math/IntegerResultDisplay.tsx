import { useMemo } from "react";
import { classNames } from "../../frame/classNames";
import { CopyButton, ResultDisplay } from "../../frame/widgets";
import { previewNote, previewOfText } from "../../frame/widgets/textPreview";

/** Results longer than this are set in a small type instead of the large result figure. */
export const LONG_RESULT_LENGTH = 30;

/**
 * How many characters of a result the box draws. Laying out a few megabytes of unbroken digits
 * freezes the page, so a longer result shows its start, a note and a button copying all of it.
 */
export const INTEGER_PREVIEW_LENGTH = 10_000;

export function isLongResult(text: string): boolean {
  return text.length > LONG_RESULT_LENGTH;
}

interface IntegerResultDisplayProps {
  readonly label?: string;
  /** The result text: an integer's digits or a message. */
  readonly text: string;
}

/** A result that may run to thousands of digits, broken at any character. */
export function IntegerResultDisplay({ label, text }: IntegerResultDisplayProps) {
  const preview = useMemo(() => previewOfText(text, INTEGER_PREVIEW_LENGTH), [text]);
  return (
    <>
      <ResultDisplay label={label} className={classNames("arithmetic-integer", isLongResult(text) && "arithmetic-long-result")}>
        {preview.shown}
      </ResultDisplay>
      {preview.truncated && (
        <div className="arithmetic-preview">
          <p className="result-preview-note">{previewNote(preview.shown.length, text.length)}</p>
          <CopyButton text={text} showCopied />
        </div>
      )}
    </>
  );
}
