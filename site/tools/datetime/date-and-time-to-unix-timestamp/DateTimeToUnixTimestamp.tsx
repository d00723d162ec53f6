import { useState } from "react";
import {
  CopyButton,
  FieldGroup,
  PrimaryButton,
  ResultGrid,
  ResultItem,
  SecondaryButton,
  TextInput,
  ToolSection,
  TwoColumnRow,
} from "../../../frame/widgets";
import { CurrentTimestampPanel } from "../timestamps/CurrentTimestampPanel";
import { currentFieldTexts, unixTimestampOf, type UnixTimestamp } from "./dateTimeToUnixTimestamp";

export default function DateTimeToUnixTimestamp() {
  const [dateText, setDateText] = useState("");
  const [timeText, setTimeText] = useState("00:00:00");
  const [timestamp, setTimestamp] = useState<UnixTimestamp>();

  const fillWithNow = () => {
    const current = currentFieldTexts();
    setDateText(current.dateText);
    setTimeText(current.timeText);
  };

  // An empty or unreadable date or time leaves the last result as it is.
  const convert = () => {
    const converted = unixTimestampOf(dateText, timeText);
    if (converted !== undefined) setTimestamp(converted);
  };

  return (
    <div className="tool-stack">
      <CurrentTimestampPanel />
      <ToolSection label="Input">
        <TwoColumnRow>
          <FieldGroup label="Date">
            <TextInput type="date" value={dateText} onValueChange={setDateText} />
          </FieldGroup>
          <FieldGroup label="Time">
            <TextInput type="time" step={1} value={timeText} onValueChange={setTimeText} />
          </FieldGroup>
        </TwoColumnRow>
        <div className="timezone-input-actions">
          <SecondaryButton onClick={fillWithNow}>Use Current Date/Time</SecondaryButton>
        </div>
        <PrimaryButton onClick={convert}>Convert</PrimaryButton>
      </ToolSection>
      {timestamp !== undefined && (
        <ToolSection>
          <ResultGrid className="timezone-readings">
            <ResultItem label="Unix Timestamp (seconds)">{timestamp.seconds}</ResultItem>
            <ResultItem label="Unix Timestamp (milliseconds)">{timestamp.milliseconds}</ResultItem>
          </ResultGrid>
          <div className="timezone-copy-actions">
            <CopyButton text={timestamp.seconds}>Copy Seconds</CopyButton>
            <CopyButton text={timestamp.milliseconds}>Copy Milliseconds</CopyButton>
          </div>
        </ToolSection>
      )}
    </div>
  );
}
