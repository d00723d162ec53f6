import type { ReactNode } from "react";
import {
  ChoiceGroup,
  FieldGroup,
  ResultLine,
  Select,
  ToolSection,
  type Choice,
  type SelectOption,
} from "../../frame/widgets";

/** The integers 0 to 10, each option reading as the number itself. */
export const DECIMAL_PLACES_OPTIONS: readonly SelectOption<number>[] = Array.from({ length: 11 }, (_, places) => ({
  value: places,
  label: String(places),
}));

interface DecimalPlacesFieldProps {
  readonly label?: string;
  readonly value: number;
  readonly onValueChange: (places: number) => void;
}

/** "Decimals" (or the page's own label): a select of 0 to 10 decimal places. */
export function DecimalPlacesField({ label = "Decimals", value, onValueChange }: DecimalPlacesFieldProps) {
  return (
    <FieldGroup label={label}>
      <Select value={value} options={DECIMAL_PLACES_OPTIONS} onValueChange={onValueChange} />
    </FieldGroup>
  );
}

/** The "Result" panel, with an optional formula line under its content. */
export function ResultSection({ formula, children }: { readonly formula?: ReactNode; readonly children: ReactNode }) {
  return (
    <ToolSection label="Result">
      {children}
      {formula !== undefined && <ResultLine>{formula}</ResultLine>}
    </ToolSection>
  );
}

interface ChoiceSectionProps<Value extends string> {
  /** The panel's heading, which also names the radio group. */
  readonly label: string;
  readonly options: readonly Choice<Value>[];
  readonly value: Value;
  readonly onValueChange: (value: Value) => void;
}

/** A panel holding nothing but one radio group, such as "Mode" or "Calculation Mode". */
export function ChoiceSection<Value extends string>({ label, options, value, onValueChange }: ChoiceSectionProps<Value>) {
  return (
    <ToolSection label={label}>
      <ChoiceGroup label={label} options={options} value={value} onValueChange={onValueChange} />
    </ToolSection>
  );
}
