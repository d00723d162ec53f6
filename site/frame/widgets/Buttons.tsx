import type { ComponentPropsWithRef, ReactNode } from "react";
import { classNames } from "../classNames";

export type ButtonProps = ComponentPropsWithRef<"button"> & {
  /** While an action runs: the button is disabled and shows `busyLabel` instead of its caption. */
  readonly busy?: boolean;
  readonly busyLabel?: ReactNode;
};

/** The tool's main action, full width unless `block` is off. */
export function PrimaryButton({ block = true, className, ...props }: ButtonProps & { readonly block?: boolean }) {
  return <ActionButton {...props} className={classNames("btn btn-primary", block && "btn-block", className)} />;
}

/** Secondary actions such as "Copy" and downloads; small unless `small` is off. */
export function SecondaryButton({ small = true, className, ...props }: ButtonProps & { readonly small?: boolean }) {
  return <ActionButton {...props} className={classNames("btn btn-secondary", small && "btn-sm", className)} />;
}

function ActionButton({ busy = false, busyLabel, disabled, children, type = "button", ...props }: ButtonProps) {
  return (
    <button {...props} type={type} disabled={disabled || busy} aria-busy={busy || undefined}>
      {busy && busyLabel !== undefined ? busyLabel : children}
    </button>
  );
}
