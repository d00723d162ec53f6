import { useId, useState } from "react";
import { FieldGroup, TextInput } from "../../frame/widgets";
import { normaliseHex } from "./colour";

interface ColorPickerProps {
  /** The colour text as the user has it, valid or not. */
  readonly value: string;
  /** Called with every change from the chooser or the text field, unchanged. */
  readonly onChange: (value: string) => void;
  readonly label?: string;
}

/** A native colour chooser, a hex text field and a preview box, side by side under an optional label. */
export function ColorPicker({ value, onChange, label }: ColorPickerProps) {
  const textId = useId();
  const colour = normaliseHex(value);
  // The native chooser only takes "#rrggbb": it keeps the last colour it could show while the text is not one.
  const [chooserValue, setChooserValue] = useState(colour ?? "#000000");
  if (colour !== undefined && colour !== chooserValue) setChooserValue(colour);

  const row = (
    <div className="colour-picker-row">
      <input
        type="color"
        className="colour-picker-chooser"
        aria-label={label === undefined ? "Color chooser" : `${label} chooser`}
        value={chooserValue}
        onChange={(event) => onChange(event.target.value)}
      />
      <TextInput
        id={textId}
        monospace
        className="colour-picker-text"
        placeholder="#000000"
        spellCheck={false}
        autoComplete="off"
        value={value}
        onValueChange={onChange}
      />
      <div
        className="colour-picker-preview"
        aria-hidden="true"
        style={colour === undefined ? undefined : { backgroundColor: colour }}
      />
    </div>
  );

  if (label === undefined) return <div className="colour-picker">{row}</div>;
  return (
    <FieldGroup label={label} htmlFor={textId} className="colour-picker">
      {row}
    </FieldGroup>
  );
}
