import { memo, useMemo, useState } from "react";
import { TextInputSection, TextResultSection, useLiveInput } from "../../../frame/widgets";
import { fancyTextForm, fancyTextStyles } from "../unicodeStyles/stylePages";
import { applyFixedConversion, type FixedConversion } from "../unicodeStyles/unicodeStyles";

// Eighteen two-row fields: each shows less of a very long result than a single result field would.
const FANCY_PREVIEW_LENGTH = 10_000;

export default function FancyTextGenerator() {
  const [input, setInput] = useState("");
  const liveInput = useLiveInput(input);

  return (
    <div className="text-tool">
      <TextInputSection
        label={fancyTextForm.inputHeading}
        rows={fancyTextForm.inputRows}
        placeholder={fancyTextForm.placeholder}
        value={input}
        onValueChange={setInput}
      />
      {liveInput !== "" && (
        <div className="fancy-text-results">
          {fancyTextStyles.map(({ heading, conversion }) => (
            <FancyResult key={heading} heading={heading} conversion={conversion} text={liveInput} />
          ))}
        </div>
      )}
    </div>
  );
}

interface FancyResultProps {
  readonly heading: string;
  readonly conversion: FixedConversion;
  readonly text: string;
}

// Each result converts in its own component, so that React can let a key through between conversions;
// a key that leaves the converted text as it is renders none of them.
const FancyResult = memo(function FancyResult({ heading, conversion, text }: FancyResultProps) {
  const converted = useMemo(() => applyFixedConversion(conversion, text), [conversion, text]);
  return (
    <TextResultSection
      text={converted}
      rows={fancyTextForm.resultRows}
      label={heading}
      copyLabel={fancyTextForm.copyLabel}
      previewLength={FANCY_PREVIEW_LENGTH}
    />
  );
});
