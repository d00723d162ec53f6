import { useEffect, useState } from "react";
import {
  ErrorLine,
  FieldGroup,
  NumberField,
  ResultDisplay,
  ResultGrid,
  ResultItem,
  ResultLine,
  Select,
  TextInput,
  ToolSection,
  TwoColumnRow,
  type Choice,
  type SelectOption,
} from "../../../frame/widgets";
import { ChoiceSection } from "../../math/CalculatorFields";
import { timeFormatOutcome } from "./timeFormat";
import { convertBetweenZones, TIME_ZONES, utcMinuteFieldText } from "./timeZones";
import { convertTimeUnits, TIME_UNITS, type TimeUnit } from "./timeUnits";
import "../datetime.css";

type ConverterMode = "timezone" | "format" | "unit";

const MODE_CHOICES: readonly Choice<ConverterMode>[] = [
  { value: "timezone", label: "Time Zone" },
  { value: "format", label: "Time Format" },
  { value: "unit", label: "Time Units" },
];

const ZONE_OPTIONS: readonly SelectOption<string>[] = TIME_ZONES.map(({ label, zone }) => ({ value: zone, label }));
const UNIT_OPTIONS: readonly SelectOption<TimeUnit>[] = TIME_UNITS.map(({ value, label }) => ({ value, label }));

export default function TimeConverter() {
  const [mode, setMode] = useState<ConverterMode>("timezone");
  // Every mode keeps its inputs while another is shown.
  const [dateTimeText, setDateTimeText] = useState("");
  const [fromZone, setFromZone] = useState("UTC");
  const [toZone, setToZone] = useState("America/New_York");
  const [timeText, setTimeText] = useState("14:30");
  const [unitValueText, setUnitValueText] = useState("1");
  const [fromUnit, setFromUnit] = useState<TimeUnit>("hours");
  const [toUnit, setToUnit] = useState<TimeUnit>("minutes");

  // The field starts at the current UTC time once the page runs (pre-rendered pages have no "now").
  useEffect(() => {
    setDateTimeText((text) => (text === "" ? utcMinuteFieldText(new Date()) : text));
  }, []);

  return (
    <div className="tool-stack">
      <ChoiceSection label="Mode" options={MODE_CHOICES} value={mode} onValueChange={setMode} />
      {mode === "timezone" && (
        <TimeZoneMode
          dateTimeText={dateTimeText}
          onDateTimeChange={setDateTimeText}
          fromZone={fromZone}
          onFromZoneChange={setFromZone}
          toZone={toZone}
          onToZoneChange={setToZone}
        />
      )}
      {mode === "format" && <TimeFormatMode timeText={timeText} onTimeChange={setTimeText} />}
      {mode === "unit" && (
        <TimeUnitMode
          valueText={unitValueText}
          onValueChange={setUnitValueText}
          fromUnit={fromUnit}
          onFromUnitChange={setFromUnit}
          toUnit={toUnit}
          onToUnitChange={setToUnit}
        />
      )}
    </div>
  );
}

interface TimeZoneModeProps {
  readonly dateTimeText: string;
  readonly onDateTimeChange: (text: string) => void;
  readonly fromZone: string;
  readonly onFromZoneChange: (zone: string) => void;
  readonly toZone: string;
  readonly onToZoneChange: (zone: string) => void;
}

function TimeZoneMode(props: TimeZoneModeProps) {
  const conversion = convertBetweenZones(props.dateTimeText, props.fromZone, props.toZone);
  return (
    <>
      <ToolSection label="Time Zone Converter">
        <FieldGroup label="Date & Time">
          <TextInput type="datetime-local" value={props.dateTimeText} onValueChange={props.onDateTimeChange} />
        </FieldGroup>
        <TwoColumnRow>
          <FieldGroup label="From Timezone">
            <Select value={props.fromZone} options={ZONE_OPTIONS} onValueChange={props.onFromZoneChange} />
          </FieldGroup>
          <FieldGroup label="To Timezone">
            <Select value={props.toZone} options={ZONE_OPTIONS} onValueChange={props.onToZoneChange} />
          </FieldGroup>
        </TwoColumnRow>
      </ToolSection>
      {conversion !== undefined && (
        <ToolSection label="Result">
          <ResultDisplay label="Source" className="timezone-instant">
            {conversion.source}
          </ResultDisplay>
          <ResultDisplay label="Target" className="timezone-instant">
            {conversion.target}
          </ResultDisplay>
        </ToolSection>
      )}
    </>
  );
}

function TimeFormatMode({ timeText, onTimeChange }: { timeText: string; onTimeChange: (text: string) => void }) {
  const outcome = timeFormatOutcome(timeText);
  return (
    <>
      <ToolSection label="Time Format Converter">
        <FieldGroup label="Enter Time (e.g. 14:30 or 2:30 PM)">
          <TextInput value={timeText} onValueChange={onTimeChange} placeholder="14:30 or 2:30 PM" />
        </FieldGroup>
      </ToolSection>
      {outcome !== undefined && "error" in outcome && <ErrorLine>{outcome.error}</ErrorLine>}
      {outcome !== undefined && !("error" in outcome) && (
        <ToolSection label="Result">
          <ResultGrid>
            <ResultItem label="24-Hour Format">{outcome.twentyFourHour}</ResultItem>
            <ResultItem label="12-Hour Format">{outcome.twelveHour}</ResultItem>
          </ResultGrid>
        </ToolSection>
      )}
    </>
  );
}

interface TimeUnitModeProps {
  readonly valueText: string;
  readonly onValueChange: (text: string) => void;
  readonly fromUnit: TimeUnit;
  readonly onFromUnitChange: (unit: TimeUnit) => void;
  readonly toUnit: TimeUnit;
  readonly onToUnitChange: (unit: TimeUnit) => void;
}

function TimeUnitMode(props: TimeUnitModeProps) {
  const conversion = convertTimeUnits(props.valueText, props.fromUnit, props.toUnit);
  return (
    <>
      <ToolSection label="Time Unit Converter">
        <TwoColumnRow>
          <NumberField label="Value" value={props.valueText} onValueChange={props.onValueChange} placeholder="Enter a value" />
          <FieldGroup label="From">
            <Select value={props.fromUnit} options={UNIT_OPTIONS} onValueChange={props.onFromUnitChange} />
          </FieldGroup>
          <FieldGroup label="To">
            <Select value={props.toUnit} options={UNIT_OPTIONS} onValueChange={props.onToUnitChange} />
          </FieldGroup>
        </TwoColumnRow>
      </ToolSection>
      {conversion !== undefined && (
        <>
          <ToolSection label="Result">
            <ResultLine className="timezone-unit-line">{conversion.resultLine}</ResultLine>
          </ToolSection>
          <ToolSection label="All Conversions">
            <div className="timezone-table-frame">
              <table className="timezone-table">
                <thead>
                  <tr>
                    <th scope="col">Unit</th>
                    <th scope="col" className="timezone-table-value">
                      Value
                    </th>
                  </tr>
                </thead>
                <tbody>
                  {conversion.rows.map((row) => (
                    <tr key={row.label}>
                      <td>{row.label}</td>
                      <td className="timezone-table-value">{row.valueText}</td>
                    </tr>
                  ))}
                </tbody>
              </table>
            </div>
          </ToolSection>
        </>
      )}
    </>
  );
}
