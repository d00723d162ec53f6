import { useId } from "react";

interface SettingSliderProps {
  /** The line over the slider, with its value; it also names the slider. */
  readonly label: string;
  readonly value: number;
  readonly min: number;
  readonly max: number;
  readonly step: number;
  readonly onValueChange: (value: number) => void;
}

/** A labelled slider of the stamping and image settings. */
export function SettingSlider({ label, value, min, max, step, onValueChange }: SettingSliderProps) {
  const id = useId();
  return (
    <div className="form-group pdf-stamp-slider">
      <label className="form-label" htmlFor={id}>
        {label}
      </label>
      <input
        id={id}
        type="range"
        min={min}
        max={max}
        step={step}
        value={value}
        onChange={(event) => onValueChange(Number(event.target.value))}
      />
    </div>
  );
}
