import type { ReactNode } from "react";
import { classNames } from "../classNames";

/** Two field groups side by side (stacked on a narrow window). */
export function TwoColumnRow({ className, children }: { className?: string; children: ReactNode }) {
  return <div className={classNames("form-row", className)}>{children}</div>;
}
