import { useState } from "react";
import {
  PrimaryButton,
  ResultDisplay,
  ResultGrid,
  ResultItem,
  ToolSection,
  TwoColumnRow,
} from "../../../frame/widgets";
import { ResultSection } from "../../math/CalculatorFields";
import { DateField } from "../dateShift/DateField";
import { computeDateTimeDifference, type DateTimeDifference as Difference } from "./dateTimeDifference";

export default function DateTimeDifference() {
  const [startText, setStartText] = useState("");
  const [endText, setEndText] = useState("");
  const [difference, setDifference] = useState<Difference>();

  const calculate = () => {
    const next = computeDateTimeDifference(startText, endText);
    if (next !== undefined) setDifference(next);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Dates">
        <TwoColumnRow>
          <DateField type="datetime-local" label="Start Date & Time" value={startText} onValueChange={setStartText} />
          <DateField type="datetime-local" label="End Date & Time" value={endText} onValueChange={setEndText} />
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton onClick={calculate}>Calculate Difference</PrimaryButton>
      {difference !== undefined && (
        <ResultSection>
          <ResultDisplay label="Difference">{difference.breakdown}</ResultDisplay>
          <ResultGrid>
            <ResultItem label="Total Years">{difference.totalYears}</ResultItem>
            <ResultItem label="Total Months">{difference.totalMonths}</ResultItem>
            <ResultItem label="Total Weeks">{difference.totalWeeks}</ResultItem>
            <ResultItem label="Total Days">{difference.totalDays}</ResultItem>
            <ResultItem label="Total Hours">{difference.totalHours}</ResultItem>
            <ResultItem label="Total Minutes">{difference.totalMinutes}</ResultItem>
            <ResultItem label="Total Seconds">{difference.totalSeconds}</ResultItem>
          </ResultGrid>
        </ResultSection>
      )}
    </div>
  );
}
