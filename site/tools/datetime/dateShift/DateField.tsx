import { FieldGroup, TextInput } from "../../../frame/widgets";

interface DateFieldProps {
  readonly label: string;
  readonly value: string;
  readonly onValueChange: (text: string) => void;
  /** "date" (the default) or "datetime-local". */
  readonly type?: "date" | "datetime-local";
}

/** A labelled date (or date-and-time) field holding its text ("2024-03-02", "2024-03-02T14:30"). */
export function DateField({ label, value, onValueChange, type = "date" }: DateFieldProps) {
  return (
    <FieldGroup label={label}>
      <TextInput type={type} value={value} onValueChange={onValueChange} />
    </FieldGroup>
  );
}
