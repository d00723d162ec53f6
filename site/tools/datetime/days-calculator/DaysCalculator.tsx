import { useState } from "react";
import {
  CheckOption,
  ResultDisplay,
  ResultGrid,
  ResultItem,
  ToolSection,
  TwoColumnRow,
  type Choice,
} from "../../../frame/widgets";
import { todayLocal } from "../../kits/localCalendar";
import { ChoiceSection, ResultSection } from "../../math/CalculatorFields";
import { DateField } from "../dateShift/DateField";
import { countDays, type DaysMode } from "./daysCalculator";

const MODE_CHOICES: readonly Choice<DaysMode>[] = [
  { value: "between", label: "Days Between Two Dates" },
  { value: "fromToday", label: "Days From Today" },
];

export default function DaysCalculator() {
  const [mode, setMode] = useState<DaysMode>("between");
  const [startText, setStartText] = useState("");
  const [endText, setEndText] = useState("");
  const [targetText, setTargetText] = useState("");
  const [includeEndDate, setIncludeEndDate] = useState(false);
  const count = countDays({ mode, startText, endText, targetText, includeEndDate }, todayLocal());

  return (
    <div className="tool-stack">
      <ChoiceSection label="Mode" options={MODE_CHOICES} value={mode} onValueChange={setMode} />
      <ToolSection label="Dates">
        {mode === "between" ? (
          <TwoColumnRow>
            <DateField label="Start Date" value={startText} onValueChange={setStartText} />
            <DateField label="End Date" value={endText} onValueChange={setEndText} />
          </TwoColumnRow>
        ) : (
          <DateField label="Select a Date" value={targetText} onValueChange={setTargetText} />
        )}
        <CheckOption checked={includeEndDate} onCheckedChange={setIncludeEndDate}>
          Include end date in count
        </CheckOption>
      </ToolSection>
      {count !== undefined && (
        <ResultSection>
          <ResultDisplay>{count.totalLine}</ResultDisplay>
          <ResultGrid>
            <ResultItem label="In Weeks + Days">{count.weeksAndDays}</ResultItem>
            <ResultItem label="In Months + Days">{count.monthsAndDays}</ResultItem>
            <ResultItem label="Total Days">{count.totalDays}</ResultItem>
          </ResultGrid>
        </ResultSection>
      )}
    </div>
  );
}
