import type { ReactNode } from "react";
import { classNames } from "../classNames";

interface ToolSectionProps {
  /** The small heading over the section's content. */
  readonly label?: ReactNode;
  /** Small controls at the right of the label, such as a "Reset" or "Copy" button. */
  readonly actions?: ReactNode;
  readonly className?: string;
  readonly children?: ReactNode;
}

/** A panel of a tool's form or result. */
export function ToolSection({ label, actions, className, children }: ToolSectionProps) {
  return (
    <section className={classNames("tool-section", className)}>
      {(label !== undefined || actions !== undefined) && (
        <div className="section-header">
          {label !== undefined && <h2 className="section-label">{label}</h2>}
          {actions !== undefined && <div className="section-actions">{actions}</div>}
        </div>
      )}
      {children}
    </section>
  );
}
