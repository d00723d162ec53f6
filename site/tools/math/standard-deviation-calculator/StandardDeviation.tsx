import { useState } from "react";
import { ChoiceGroup, PrimaryButton, ResultGrid, ResultItem, TextArea, ToolSection, type Choice } from "../../../frame/widgets";
import { ResultSection } from "../CalculatorFields";
import { describeNumbers, type Spread, type StatisticsCell } from "./standardDeviation";

const SPREADS: readonly Choice<Spread>[] = [
  { value: "population", label: "Population (σ)" },
  { value: "sample", label: "Sample (s)" },
];

export default function StandardDeviation() {
  const [text, setText] = useState("");
  const [spread, setSpread] = useState<Spread>("population");
  const [cells, setCells] = useState<readonly StatisticsCell[]>();

  const calculate = () => {
    const statistics = describeNumbers(text, spread);
    if (statistics !== undefined) setCells(statistics);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Input Numbers">
        <TextArea
          value={text}
          onValueChange={setText}
          rows={6}
          placeholder="Enter numbers, one per line or comma-separated"
          aria-label="Input Numbers"
          spellCheck={false}
        />
      </ToolSection>
      <ToolSection label="Options">
        <ChoiceGroup options={SPREADS} value={spread} onValueChange={setSpread} label="Standard deviation of" />
      </ToolSection>
      <PrimaryButton onClick={calculate}>Calculate</PrimaryButton>
      {cells !== undefined && (
        <ResultSection>
          <ResultGrid>
            {cells.map((cell) => (
              <ResultItem key={cell.label} label={cell.label}>
                {cell.value}
              </ResultItem>
            ))}
          </ResultGrid>
        </ResultSection>
      )}
    </div>
  );
}
