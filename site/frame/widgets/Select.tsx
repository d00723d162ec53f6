import type { ComponentPropsWithRef } from "react";
import { classNames } from "../classNames";
import { useFieldId } from "./FieldGroup";
import { optionWithText, type Option } from "./options";

export type SelectOption<Value extends string | number> = Option<Value>;

export type SelectProps<Value extends string | number> = Omit<
  ComponentPropsWithRef<"select">,
  "value" | "defaultValue" | "children" | "multiple"
> & {
  readonly value: Value;
  readonly options: readonly SelectOption<Value>[];
  readonly onValueChange?: (value: Value) => void;
};

/** A drop-down choice among typed options. */
export function Select<Value extends string | number>({
  id,
  className,
  value,
  options,
  onChange,
  onValueChange,
  ...props
}: SelectProps<Value>) {
  return (
    <select
      {...props}
      id={useFieldId(id)}
      className={classNames("form-select", className)}
      value={String(value)}
      onChange={(event) => {
        onChange?.(event);
        const chosen = optionWithText(options, event.target.value);
        if (chosen !== undefined) onValueChange?.(chosen);
      }}
    >
      {options.map((option) => (
        <option key={String(option.value)} value={String(option.value)} disabled={option.disabled}>
          {option.label}
        </option>
      ))}
    </select>
  );
}
