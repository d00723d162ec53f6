import { useId } from "react";

interface SliderFieldProps {
  /** The line over the slider, usually with its value; it also names the slider. */
  readonly label: string;
  readonly value: number;
  readonly min: number;
  readonly max: number;
  readonly step?: number;
  /** A class for the field's box, where a page places it differently. */
  readonly className?: string;
  readonly onValueChange: (value: number) => void;
}

/** A labelled range slider. */
export function SliderField({ label, value, min, max, step = 1, className, onValueChange }: SliderFieldProps) {
  const id = useId();
  return (
    <div className={className === undefined ? "form-group slider-field" : `form-group slider-field ${className}`}>
      <label className="form-label" htmlFor={id}>
        {label}
      </label>
      <input
        id={id}
        type="range"
        className="form-range"
        min={min}
        max={max}
        step={step}
        value={value}
        onChange={(event) => onValueChange(Number(event.target.value))}
      />
    </div>
  );
}
