import type { ReactNode } from "react";
import { FieldGroup } from "./FieldGroup";
import { TextInput } from "./TextFields";

interface NumberFieldProps {
  readonly label: ReactNode;
  readonly value: string;
  readonly onValueChange: (text: string) => void;
  readonly placeholder?: string;
  readonly min?: number;
  readonly max?: number;
  readonly step?: number | "any";
  readonly onEnter?: () => void;
}

/** A labelled number field that keeps its text as typed. */
export function NumberField({ label, value, onValueChange, placeholder, min, max, step = "any", onEnter }: NumberFieldProps) {
  return (
    <FieldGroup label={label}>
      <TextInput
        type="number"
        value={value}
        onValueChange={onValueChange}
        placeholder={placeholder}
        min={min}
        max={max}
        step={step}
        onKeyDown={onEnter && ((event) => event.key === "Enter" && onEnter())}
      />
    </FieldGroup>
  );
}
