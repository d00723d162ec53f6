import { useState } from "react";
import { FieldGroup, TextInput } from "../../../frame/widgets";

interface CropRegionFieldProps {
  readonly label: string;
  /** The rectangle's side or corner in whole pixels. */
  readonly value: number;
  /** Applies the typed text; gives the field's value that results. */
  readonly onTyped: (text: string) => number;
}

/**
 * A number field that shows the rectangle, but keeps the text as typed while it has the focus and
 * the rectangle has not changed since (so "" or "2" on the way to "250" stays as typed).
 */
export function CropRegionField({ label, value, onTyped }: CropRegionFieldProps) {
  const [typed, setTyped] = useState<{ readonly text: string; readonly value: number }>();
  return (
    <FieldGroup label={label}>
      <TextInput
        type="number"
        step={1}
        value={typed !== undefined && typed.value === value ? typed.text : String(value)}
        onValueChange={(text) => setTyped({ text, value: onTyped(text) })}
        onBlur={() => setTyped(undefined)}
      />
    </FieldGroup>
  );
}
