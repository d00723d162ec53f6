import type { ReactNode } from "react";
import { classNames } from "../classNames";

interface CheckOptionProps {
  readonly checked: boolean;
  readonly onCheckedChange: (checked: boolean) => void;
  /** The label beside the box. */
  readonly children: ReactNode;
  readonly disabled?: boolean;
  readonly title?: string;
  readonly className?: string;
}

/** A check box with its label, marked `selected` while ticked. */
export function CheckOption({ checked, onCheckedChange, children, disabled, title, className }: CheckOptionProps) {
  return (
    <label className={classNames("check-option", checked && "selected", className)} title={title}>
      <input
        type="checkbox"
        checked={checked}
        disabled={disabled}
        onChange={(event) => onCheckedChange(event.target.checked)}
      />
      <span>{children}</span>
    </label>
  );
}
