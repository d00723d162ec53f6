import { useId } from "react";

interface SliderFieldProps {
  /** The heading's text before the value, such as "Intensity: ". */
  readonly labelPrefix: string;
  readonly value: number;
  readonly min: number;
  readonly max: number;
  readonly onValueChange: (value: number) => void;
}

/** A slider of whole numbers under a heading that shows its value. */
export function SliderField({ labelPrefix, value, min, max, onValueChange }: SliderFieldProps) {
  const id = useId();
  return (
    <div className="form-group slider-field">
      <label className="form-label" htmlFor={id}>
        {labelPrefix}
        {value}
      </label>
      <input
        id={id}
        type="range"
        className="form-range"
        min={min}
        max={max}
        step={1}
        value={value}
        onChange={(event) => onValueChange(Number(event.target.value))}
      />
    </div>
  );
}
