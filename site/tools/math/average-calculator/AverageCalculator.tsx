import { useState } from "react";
import { PrimaryButton, ResultGrid, ResultItem, TextArea, ToolSection } from "../../../frame/widgets";
import { ResultSection } from "../CalculatorFields";
import { summarizeNumbers, type AverageSummary } from "./averageCalculator";

export default function AverageCalculator() {
  const [numbers, setNumbers] = useState("");
  const [summary, setSummary] = useState<AverageSummary>();

  const press = () => {
    const outcome = summarizeNumbers(numbers);
    if (outcome !== undefined) setSummary(outcome);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Input Numbers">
        <TextArea
          aria-label="Input Numbers"
          rows={6}
          placeholder="Enter numbers, one per line or comma-separated"
          value={numbers}
          onValueChange={setNumbers}
          spellCheck={false}
        />
      </ToolSection>
      <PrimaryButton onClick={press}>Calculate</PrimaryButton>
      {summary !== undefined && (
        <ResultSection>
          <ResultGrid>
            <ResultItem label="Mean">{summary.mean}</ResultItem>
            <ResultItem label="Count">{summary.count}</ResultItem>
            <ResultItem label="Sum">{summary.sum}</ResultItem>
            <ResultItem label="Min">{summary.min}</ResultItem>
            <ResultItem label="Max">{summary.max}</ResultItem>
          </ResultGrid>
        </ResultSection>
      )}
    </div>
  );
}
