import { useState, type ChangeEvent, type ReactNode } from "react";
import { FieldGroup, TextInput } from "../../frame/widgets";

/** A number field whose value is held as a double: what the calculators compute from. */
export interface HeldNumber {
  readonly value: number;
  readonly text: string;
  readonly onChange: (event: ChangeEvent<HTMLInputElement>) => void;
}

/**
 * The field's value follows every change. An emptied field counts as 0 and shows "0" at once; a text
 * the field cannot read yet (a lone "-" on the way to a negative number) keeps the last value and the
 * user's typing.
 */
export function useHeldNumber(initial: number): HeldNumber {
  const [held, setHeld] = useState({ value: initial, text: String(initial) });
  const onChange = (event: ChangeEvent<HTMLInputElement>) => {
    const { value: text, validity } = event.currentTarget;
    if (text !== "") setHeld({ value: Number(text), text });
    else if (validity.badInput) setHeld((last) => ({ value: last.value, text: "" }));
    else setHeld({ value: 0, text: "0" });
  };
  return { value: held.value, text: held.text, onChange };
}

interface HeldNumberFieldProps {
  readonly label: ReactNode;
  readonly number: HeldNumber;
  readonly step?: number;
  readonly min?: number;
}

/** A labelled number field bound to a held number. */
export function HeldNumberField({ label, number, step, min }: HeldNumberFieldProps) {
  return (
    <FieldGroup label={label}>
      <TextInput type="number" value={number.text} onChange={number.onChange} step={step ?? "any"} min={min} />
    </FieldGroup>
  );
}
