import { ChoiceGroup, type Choice } from "../../frame/widgets";

interface LabelledChoicesProps<Value extends string> {
  /** The caption over the choices, which also names the group. */
  readonly label: string;
  readonly options: readonly Choice<Value>[];
  readonly value: Value;
  readonly onValueChange: (value: Value) => void;
}

/** A row of radio options under a caption, for a form that has more than one choice. */
export function LabelledChoices<Value extends string>({ label, options, value, onValueChange }: LabelledChoicesProps<Value>) {
  return (
    <div className="form-group">
      <span className="form-label" aria-hidden="true">
        {label}
      </span>
      <ChoiceGroup label={label} options={options} value={value} onValueChange={onValueChange} />
    </div>
  );
}
