import { useState } from "react";
import { classNames } from "../../../frame/classNames";
import { NumberField, PrimaryButton, ResultGrid, ResultItem, ResultLine, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { ResultSection } from "../CalculatorFields";
import { checkProportion, proportionVerdict, type ProportionCheck } from "./proportions";

const FIELD_NAMES = ["A", "B", "C", "D"] as const;

export default function Proportions() {
  const [texts, setTexts] = useState<readonly string[]>(["", "", "", ""]);
  const [check, setCheck] = useState<ProportionCheck>();

  const calculate = () => {
    const [a = "", b = "", c = "", d = ""] = texts;
    const outcome = checkProportion(a, b, c, d);
    if (outcome !== undefined) setCheck(outcome);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Input">
        <TwoColumnRow>
          {FIELD_NAMES.map((name, index) => (
            <NumberField
              key={name}
              label={name}
              value={texts[index] ?? ""}
              onValueChange={(text) => setTexts((current) => current.map((old, at) => (at === index ? text : old)))}
              onEnter={calculate}
            />
          ))}
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton onClick={calculate}>Check</PrimaryButton>
      {check !== undefined && (
        <ResultSection>
          <ResultLine
            variant="result"
            className={classNames("number-theory-verdict", check.proportional ? "is-yes" : "is-no")}
          >
            {proportionVerdict(check.proportional)}
          </ResultLine>
          <ResultGrid className="number-theory-ratios">
            <ResultItem label="A/B">{check.firstRatio}</ResultItem>
            <ResultItem label="C/D">{check.secondRatio}</ResultItem>
          </ResultGrid>
        </ResultSection>
      )}
    </div>
  );
}
