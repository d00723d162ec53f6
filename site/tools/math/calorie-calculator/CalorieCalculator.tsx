import { useState } from "react";
import { PrimaryButton, ResultGrid, ResultItem, ResultLine, ToolSection } from "../../../frame/widgets";
import { mifflinStJeorLine } from "../energy/energy";
import { EnergyFields, useEnergyInputs } from "../energy/EnergyFields";
import { calorieNeeds, type CalorieNeeds } from "./calorieCalculator";

const ACTIVITY_LABELS = [
  "Sedentary (little or no exercise)",
  "Lightly Active (1-3 days/week)",
  "Moderately Active (3-5 days/week)",
  "Very Active (6-7 days/week)",
  "Extra Active (very hard exercise/physical job)",
] as const;

export default function CalorieCalculator() {
  const [inputs, changeInputs] = useEnergyInputs();
  const [needs, setNeeds] = useState<CalorieNeeds>();

  // A press with a missing or unreadable measurement keeps the previous result.
  const calculate = () => {
    const calculated = calorieNeeds(inputs);
    if (calculated !== undefined) setNeeds(calculated);
  };

  return (
    <div className="tool-stack">
      <EnergyFields inputs={inputs} onInputsChange={changeInputs} activityLabels={ACTIVITY_LABELS} />
      <PrimaryButton onClick={calculate}>Calculate Calories</PrimaryButton>
      {needs !== undefined && (
        <ToolSection label="Daily Calorie Needs">
          <ResultGrid>
            <ResultItem label="BMR (Basal Metabolic Rate)">{needs.bmr}</ResultItem>
            <ResultItem label="Maintenance Calories">{needs.maintenance}</ResultItem>
            <ResultItem label="Weight Loss (−500 cal)">{needs.weightLoss}</ResultItem>
            <ResultItem label="Weight Gain (+500 cal)">{needs.weightGain}</ResultItem>
          </ResultGrid>
          {/* The line names the gender selected now, even before the next press. */}
          <ResultLine>{mifflinStJeorLine(inputs.gender)}</ResultLine>
        </ToolSection>
      )}
    </div>
  );
}
