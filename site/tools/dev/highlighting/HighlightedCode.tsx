import { memo, useMemo, type CSSProperties } from "react";
import { classNames } from "../../../frame/classNames";
import { tokenize, type HighlightRule, type HighlightStyle } from "./highlight";

function inlineStyle(style: HighlightStyle): CSSProperties {
  return { color: style.color, fontStyle: style.italic ? "italic" : undefined, fontWeight: style.weight };
}

interface HighlightedCodeProps {
  readonly text: string;
  readonly rules: readonly HighlightRule[];
  readonly className?: string;
  readonly label?: string;
}

/** Highlighted text in a dark, scrollable panel, drawn as text nodes: nothing in the text is read as markup. */
export const HighlightedCode = memo(function HighlightedCode({ text, rules, className, label }: HighlightedCodeProps) {
  const tokens = useMemo(() => tokenize(text, rules), [text, rules]);
  return (
    <pre className={classNames("devcode-panel", className)} aria-label={label} tabIndex={0}>
      <code>
        {tokens.map((token, index) =>
          token.style === undefined ? token.text : (
            <span key={index} style={inlineStyle(token.style)}>
              {token.text}
            </span>
          ),
        )}
      </code>
    </pre>
  );
});
