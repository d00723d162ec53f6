import { useId, type ReactNode } from "react";
import { classNames } from "../classNames";
import { useFieldLabelId } from "./FieldGroup";
import type { Option } from "./options";

export type Choice<Value extends string | number> = Option<Value, ReactNode> & { readonly title?: string };

interface ChoiceGroupProps<Value extends string | number> {
  readonly options: readonly Choice<Value>[];
  /** The chosen value; none is marked while it matches no option. */
  readonly value: Value | undefined;
  readonly onValueChange: (value: Value) => void;
  /** Names the group for assistive technology; inside a `FieldGroup` its label does. */
  readonly label?: string;
  readonly name?: string;
  readonly disabled?: boolean;
  readonly className?: string;
}

/** A row of radio options drawn as pills; the chosen one carries `selected`. */
export function ChoiceGroup<Value extends string | number>({
  options,
  value,
  onValueChange,
  label,
  name,
  disabled,
  className,
}: ChoiceGroupProps<Value>) {
  const madeName = useId();
  const fieldLabelId = useFieldLabelId();
  return (
    <div
      className={classNames("radio-group", className)}
      role="radiogroup"
      aria-label={label}
      aria-labelledby={label === undefined ? fieldLabelId : undefined}
    >
      {options.map((option) => {
        const selected = option.value === value;
        return (
          <label
            key={String(option.value)}
            className={classNames("radio-option", selected && "selected")}
            title={option.title}
          >
            <input
              type="radio"
              name={name ?? madeName}
              value={String(option.value)}
              checked={selected}
              disabled={disabled || option.disabled}
              onChange={() => onValueChange(option.value)}
            />
            <span>{option.label}</span>
          </label>
        );
      })}
    </div>
  );
}
