import { Fragment, useState } from "react";
import { NumberField, PrimaryButton, ToolSection } from "../../../frame/widgets";
import { MAX_TERMS, fibonacciTerms, readTermCount, sequenceHeading } from "./fibonacci";

export default function FibonacciNumbers() {
  const [countText, setCountText] = useState("10");
  const [terms, setTerms] = useState<readonly bigint[]>();

  const generate = () => {
    const count = readTermCount(countText);
    if (count !== undefined) setTerms(fibonacciTerms(count));
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Input">
        <NumberField
          label="Number of terms"
          value={countText}
          onValueChange={setCountText}
          min={1}
          max={MAX_TERMS}
          onEnter={generate}
        />
      </ToolSection>
      <PrimaryButton onClick={generate}>Generate</PrimaryButton>
      {terms !== undefined && (
        <ToolSection label={sequenceHeading(terms.length)}>
          <div className="number-theory-sequence">
            {terms.map((term, index) => (
              <Fragment key={index}>
                {index > 0 && ", "}
                <span className="number-theory-term-name">F({index}) = </span>
                <span className="number-theory-term-value">{String(term)}</span>
              </Fragment>
            ))}
          </div>
        </ToolSection>
      )}
    </div>
  );
}
