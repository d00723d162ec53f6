import { useDeferredValue, useMemo, useState } from "react";
import { TextInputSection } from "../TextInputSection";
import { TextResultSection } from "../TextResultSection";
import { fancyTextForm, fancyTextStyles } from "../unicodeStyles/stylePages";
import { applyFixedConversion } from "../unicodeStyles/unicodeStyles";

export default function FancyTextGenerator() {
  const [input, setInput] = useState("");
  const deferredInput = useDeferredValue(input);
  const results = useMemo(
    () =>
      deferredInput === ""
        ? []
        : fancyTextStyles.map(({ heading, conversion }) => ({ heading, text: applyFixedConversion(conversion, deferredInput) })),
    [deferredInput],
  );

  return (
    <div className="text-tool">
      <TextInputSection
        label={fancyTextForm.inputHeading}
        rows={fancyTextForm.inputRows}
        placeholder={fancyTextForm.placeholder}
        value={input}
        onValueChange={setInput}
      />
      {results.length > 0 && (
        <div className="fancy-text-results">
          {results.map(({ heading, text }) => (
            <TextResultSection
              key={heading}
              text={text}
              rows={fancyTextForm.resultRows}
              label={heading}
              copyLabel={fancyTextForm.copyLabel}
            />
          ))}
        </div>
      )}
    </div>
  );
}
