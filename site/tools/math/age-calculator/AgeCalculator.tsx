import { useState } from "react";
import {
  FieldGroup,
  ResultDisplay,
  ResultGrid,
  ResultItem,
  TextInput,
  ToolSection,
  TwoColumnRow,
} from "../../../frame/widgets";
import { todayLocal } from "../../kits/localCalendar";
import { computeAge, type Age } from "./ageCalculator";

export default function AgeCalculator() {
  const [birthText, setBirthText] = useState("");
  const [asOfText, setAsOfText] = useState("");
  const age = computeAge(birthText, asOfText, todayLocal());

  return (
    <div className="tool-stack">
      <ToolSection label="Date of Birth">
        <TwoColumnRow>
          <FieldGroup label="Date of Birth">
            <TextInput type="date" value={birthText} onValueChange={setBirthText} />
          </FieldGroup>
          <FieldGroup label="Calculate Age As Of (optional)">
            <TextInput type="date" value={asOfText} onValueChange={setAsOfText} />
            <p className="health-field-hint">Defaults to today</p>
          </FieldGroup>
        </TwoColumnRow>
      </ToolSection>
      {age !== undefined && <AgeResults age={age} />}
    </div>
  );
}

function AgeResults({ age }: { readonly age: Age }) {
  return (
    <>
      <ToolSection label="Your Age">
        <ResultDisplay>{age.ageLine}</ResultDisplay>
      </ToolSection>
      <ToolSection label="Age Breakdown">
        <ResultGrid>
          <ResultItem label="Total Days">{age.totalDays}</ResultItem>
          <ResultItem label="Total Weeks">{age.totalWeeks}</ResultItem>
          <ResultItem label="Total Months">{age.totalMonths}</ResultItem>
        </ResultGrid>
      </ToolSection>
      <ToolSection label="🎂 Next Birthday">
        <ResultDisplay label="Days until birthday">{age.birthdayCountdown}</ResultDisplay>
        <p className="health-birthday-date">{age.birthdayDate}</p>
      </ToolSection>
    </>
  );
}
