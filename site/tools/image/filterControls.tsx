// Option controls of the panel tools: a labelled slider showing its value, and a colour chooser with
// a monospaced text field editing the same text.
import { useId, useState, type ReactNode } from "react";
import { FieldGroup, TextInput, ToolSection } from "../../frame/widgets";

interface SliderSectionProps {
  /** The section's label, which also names the slider. */
  readonly label: string;
  readonly value: number;
  readonly min: number;
  readonly max: number;
  /** What follows the value beside the slider, such as "px" or "%". */
  readonly unit: string;
  readonly onValueChange: (value: number) => void;
  readonly children?: ReactNode;
}

/** A section holding one slider of whole numbers with its value shown beside it. */
export function SliderSection({ label, value, min, max, unit, onValueChange, children }: SliderSectionProps) {
  return (
    <ToolSection label={label}>
      <Slider label={label} value={value} min={min} max={max} unit={unit} onValueChange={onValueChange} />
      {children}
    </ToolSection>
  );
}

export function Slider({ label, value, min, max, unit, onValueChange }: Omit<SliderSectionProps, "children">) {
  return (
    <div className="image-filter-slider">
      <input
        type="range"
        className="form-range"
        aria-label={label}
        min={min}
        max={max}
        step={1}
        value={value}
        onChange={(event) => onValueChange(Number(event.target.value))}
      />
      <span className="image-filter-slider-value">
        {value}
        {unit}
      </span>
    </div>
  );
}

const CHOOSER_COLOUR = /^#[0-9a-f]{6}$/i;

interface ColourFieldProps {
  readonly label: string;
  /** The colour text as typed, valid or not. */
  readonly value: string;
  readonly onValueChange: (value: string) => void;
}

/** A field group with a native colour chooser and a monospaced text field, both editing `value`. */
export function ColourField({ label, value, onValueChange }: ColourFieldProps) {
  const textId = useId();
  // The chooser takes only "#rrggbb": it keeps the last colour it could show while the text is none.
  const [chooserValue, setChooserValue] = useState(CHOOSER_COLOUR.test(value) ? value.toLowerCase() : "#000000");
  if (CHOOSER_COLOUR.test(value) && value.toLowerCase() !== chooserValue) setChooserValue(value.toLowerCase());
  return (
    <FieldGroup label={label} htmlFor={textId}>
      <div className="image-filter-colour-row">
        <input
          type="color"
          className="image-filter-colour-chooser"
          aria-label={`${label} chooser`}
          value={chooserValue}
          onChange={(event) => onValueChange(event.target.value)}
        />
        <TextInput id={textId} monospace spellCheck={false} autoComplete="off" value={value} onValueChange={onValueChange} />
      </div>
    </FieldGroup>
  );
}
