import { useState } from "react";
import {
  ChoiceGroup,
  FieldGroup,
  PrimaryButton,
  ResultGrid,
  ResultItem,
  TextInput,
  ToolSection,
  TwoColumnRow,
  type Choice,
} from "../../../frame/widgets";
import { useCopy } from "../../../layout/state/CopyProvider";
import { CurrentTimestampPanel } from "../timestamps/CurrentTimestampPanel";
import { convertTimestamp, type TimestampReadings, type TimestampUnit } from "./unixTimestampToDate";

const UNIT_CHOICES: readonly Choice<TimestampUnit>[] = [
  { value: "seconds", label: "Seconds" },
  { value: "milliseconds", label: "Milliseconds" },
];

export default function UnixTimestampToDate() {
  const copyText = useCopy();
  const [timestampText, setTimestampText] = useState("");
  const [unit, setUnit] = useState<TimestampUnit>("seconds");
  const [readings, setReadings] = useState<TimestampReadings>();

  // A text that gives no date leaves the last result as it is.
  const convert = () => {
    const converted = convertTimestamp(timestampText, unit);
    if (converted !== undefined) setReadings(converted);
  };

  const pickCurrent = (secondsText: string) => {
    setTimestampText(secondsText);
    void copyText(secondsText);
  };

  return (
    <div className="tool-stack">
      <CurrentTimestampPanel onPick={pickCurrent} />
      <ToolSection label="Input">
        <TwoColumnRow>
          <FieldGroup label="Unix Timestamp">
            <TextInput
              type="number"
              monospace
              value={timestampText}
              onValueChange={setTimestampText}
              placeholder="e.g. 1700000000"
              onKeyDown={(event) => event.key === "Enter" && convert()}
            />
          </FieldGroup>
          <FieldGroup label="Unit">
            <ChoiceGroup options={UNIT_CHOICES} value={unit} onValueChange={setUnit} />
          </FieldGroup>
        </TwoColumnRow>
        <PrimaryButton onClick={convert}>Convert</PrimaryButton>
      </ToolSection>
      {readings !== undefined && (
        <ToolSection>
          <ResultGrid className="timezone-readings">
            <ResultItem label="Local">{readings.local}</ResultItem>
            <ResultItem label="UTC">{readings.utc}</ResultItem>
            <ResultItem label="ISO 8601">{readings.iso}</ResultItem>
            <ResultItem label="Date Only">{readings.dateOnly}</ResultItem>
            <ResultItem label="Time Only">{readings.timeOnly}</ResultItem>
            <ResultItem label="Day of Week">{readings.dayOfWeek}</ResultItem>
          </ResultGrid>
        </ToolSection>
      )}
    </div>
  );
}
