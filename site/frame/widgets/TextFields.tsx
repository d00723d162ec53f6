import type { ChangeEvent, ComponentPropsWithRef } from "react";
import { classNames } from "../classNames";
import { useFieldId } from "./FieldGroup";

interface ValueChange {
  /** Called with the text as typed. */
  readonly onValueChange?: (value: string) => void;
}

export type TextInputProps = ComponentPropsWithRef<"input"> & ValueChange & { readonly monospace?: boolean };

/** A single-line field (`type` defaults to "text"; number fields keep their text as typed). */
export function TextInput({ id, className, monospace, onChange, onValueChange, ...props }: TextInputProps) {
  return (
    <input
      type="text"
      {...props}
      id={useFieldId(id)}
      className={classNames("form-input", monospace && "monospace", className)}
      onChange={withValueChange(onChange, onValueChange)}
    />
  );
}

export type TextAreaProps = ComponentPropsWithRef<"textarea"> & ValueChange & { readonly monospace?: boolean };

export function TextArea({ id, className, monospace, onChange, onValueChange, ...props }: TextAreaProps) {
  return (
    <textarea
      {...props}
      id={useFieldId(id)}
      className={classNames("form-textarea", monospace && "monospace", className)}
      onChange={withValueChange(onChange, onValueChange)}
    />
  );
}

function withValueChange<Field extends HTMLInputElement | HTMLTextAreaElement>(
  onChange: ((event: ChangeEvent<Field>) => void) | undefined,
  onValueChange: ((value: string) => void) | undefined,
): ((event: ChangeEvent<Field>) => void) | undefined {
  if (!onValueChange) return onChange;
  return (event) => {
    onChange?.(event);
    onValueChange(event.target.value);
  };
}
