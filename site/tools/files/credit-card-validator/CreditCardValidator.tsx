import { useLayoutEffect, useRef, useState } from "react";
import { classNames } from "../../../frame/classNames";
import { ResultGrid, ResultItem, TextInput, ToolSection } from "../../../frame/widgets";
import {
  AMEX_NAME,
  cardDigits,
  detectIssuer,
  groupCardNumber,
  MIN_CHECKED_DIGITS,
  passesLuhn,
} from "../cards/cards";
import "../files.css";

/** Where the caret goes in the grouped text: just after its `digitCount`th digit. */
function caretAfterDigits(grouped: string, digitCount: number): number {
  if (digitCount === 0) return 0;
  let seen = 0;
  for (let index = 0; index < grouped.length; index++) {
    if (/\d/.test(grouped[index]!) && ++seen === digitCount) return index + 1;
  }
  return grouped.length;
}

export default function CreditCardValidator() {
  const [digits, setDigits] = useState("");
  const field = useRef<HTMLInputElement>(null);
  // Digits before the caret at the last edit, so that regrouping does not throw the caret to the end.
  const caretDigits = useRef<number>(undefined);

  const issuer = detectIssuer(digits);
  const grouped = groupCardNumber(digits, issuer.name === AMEX_NAME);

  useLayoutEffect(() => {
    const element = field.current;
    if (caretDigits.current === undefined || element === null || document.activeElement !== element) return;
    const caret = caretAfterDigits(grouped, caretDigits.current);
    element.setSelectionRange(caret, caret);
    caretDigits.current = undefined;
  }, [grouped]);

  const edit = (text: string) => {
    const caret = field.current?.selectionStart ?? text.length;
    caretDigits.current = cardDigits(text.slice(0, caret)).length;
    setDigits(cardDigits(text));
  };

  const valid = passesLuhn(digits);

  return (
    <div className="tool-stack">
      <ToolSection label="Enter Card Number">
        <TextInput
          ref={field}
          value={grouped}
          onValueChange={edit}
          placeholder="Enter credit card number"
          aria-label="Enter Card Number"
          inputMode="numeric"
          autoComplete="off"
          spellCheck={false}
          monospace
          className="files-card-field"
        />
      </ToolSection>
      {digits.length >= MIN_CHECKED_DIGITS && (
        <ToolSection label="Validation Result">
          <div className={classNames("files-card-verdict", valid ? "is-valid" : "is-invalid")} role="status">
            <span className="files-card-verdict-title">{valid ? "✓ Valid Card Number" : "✗ Invalid Card Number"}</span>
            <span className="files-card-verdict-note">{valid ? "Passes Luhn algorithm check" : "Fails Luhn algorithm check"}</span>
          </div>
          <ResultGrid className="files-card-details">
            <ResultItem label="Card Type">
              <span style={{ color: issuer.colour }}>{issuer.name}</span>
            </ResultItem>
            <ResultItem label="Formatted Number">{grouped}</ResultItem>
            <ResultItem label="Card Length">{digits.length} digits</ResultItem>
            <ResultItem label="Expected Length">{issuer.expectedLength} digits</ResultItem>
          </ResultGrid>
        </ToolSection>
      )}
    </div>
  );
}
