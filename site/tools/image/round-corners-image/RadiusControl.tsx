import { TextInput } from "../../../frame/widgets";

interface RadiusControlProps {
  /** Names the slider and the field for assistive technology. */
  readonly label: string;
  readonly radius: number;
  readonly largest: number;
  readonly onRadiusChange: (text: string) => void;
}

/** A slider 0..Rmax with a number field beside it and "px". */
export function RadiusControl({ label, radius, largest, onRadiusChange }: RadiusControlProps) {
  return (
    <div className="image-corners-control">
      <input
        type="range"
        aria-label={label}
        min={0}
        max={largest}
        step={1}
        value={radius}
        onChange={(event) => onRadiusChange(event.target.value)}
      />
      <TextInput
        type="number"
        className="image-corners-number"
        aria-label={`${label} (px)`}
        min={0}
        max={largest}
        step={1}
        value={String(radius)}
        onValueChange={onRadiusChange}
      />
      <span className="image-corners-unit">px</span>
    </div>
  );
}
