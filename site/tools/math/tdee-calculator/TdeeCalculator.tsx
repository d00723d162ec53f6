import { useState } from "react";
import { PrimaryButton, ResultGrid, ResultItem, ResultLine, ToolSection } from "../../../frame/widgets";
import { EnergyFields, useEnergyInputs } from "../energy/EnergyFields";
import { energyExpenditure, tdeeFormulaLine, type EnergyExpenditure } from "./tdeeCalculator";

const ACTIVITY_LABELS = [
  "Sedentary (office job, little exercise)",
  "Lightly Active (light exercise 1-3 days/week)",
  "Moderately Active (moderate exercise 3-5 days/week)",
  "Active (hard exercise 6-7 days/week)",
  "Very Active (very hard exercise, physical job)",
] as const;

export default function TdeeCalculator() {
  const [inputs, changeInputs] = useEnergyInputs();
  const [expenditure, setExpenditure] = useState<EnergyExpenditure>();

  // A press with a missing or unreadable measurement keeps the previous result.
  const calculate = () => {
    const calculated = energyExpenditure(inputs);
    if (calculated !== undefined) setExpenditure(calculated);
  };

  return (
    <div className="tool-stack">
      <EnergyFields inputs={inputs} onInputsChange={changeInputs} activityLabels={ACTIVITY_LABELS} />
      <PrimaryButton onClick={calculate}>Calculate TDEE</PrimaryButton>
      {expenditure !== undefined && <ExpenditureResults expenditure={expenditure} formula={tdeeFormulaLine(inputs)} />}
    </div>
  );
}

interface ExpenditureResultsProps {
  readonly expenditure: EnergyExpenditure;
  /** Follows the gender and activity level selected now, even before the next press. */
  readonly formula: string;
}

function ExpenditureResults({ expenditure, formula }: ExpenditureResultsProps) {
  return (
    <>
      <ToolSection label="Energy Expenditure">
        <ResultGrid>
          <ResultItem label="BMR">{expenditure.bmr}</ResultItem>
          <ResultItem label="TDEE (Maintenance)">{expenditure.tdee}</ResultItem>
        </ResultGrid>
      </ToolSection>
      <ToolSection label="Calorie Targets & Macros">
        {expenditure.targets.map((target) => (
          <div key={target.heading} className="health-target-card">
            <strong className="health-target-heading">{target.heading}</strong>
            <ResultGrid className="health-macro-grid">
              <ResultItem label="Protein">{target.protein}</ResultItem>
              <ResultItem label="Carbs">{target.carbs}</ResultItem>
              <ResultItem label="Fat">{target.fat}</ResultItem>
            </ResultGrid>
          </div>
        ))}
        <ResultLine>{formula}</ResultLine>
      </ToolSection>
    </>
  );
}
