import type { ReactNode } from "react";
import { classNames } from "../classNames";

interface ResultLineProps {
  /** "formula": a tinted line spelling out a computation or count; "result": a boxed, monospaced text. */
  readonly variant?: "formula" | "result";
  readonly className?: string;
  readonly children: ReactNode;
}

/** One highlighted line of computed text, above or below a result. */
export function ResultLine({ variant = "formula", className, children }: ResultLineProps) {
  return (
    <div className={classNames(variant === "formula" ? "formula-display" : "result-display", className)}>
      {children}
    </div>
  );
}

interface LabelledResultProps {
  /** The small upper-case caption over the figure. */
  readonly label?: ReactNode;
  readonly className?: string;
  /** The figure. */
  readonly children: ReactNode;
}

/** A boxed result: a large figure, optionally under a caption. */
export function ResultDisplay({ label, className, children }: LabelledResultProps) {
  return (
    <div className={classNames("result-display", className)}>
      <LabelledValue label={label}>{children}</LabelledValue>
    </div>
  );
}

/** Cells of results side by side, each a `ResultItem`. */
export function ResultGrid({ className, children }: { className?: string; children: ReactNode }) {
  return <div className={classNames("result-grid", className)}>{children}</div>;
}

export function ResultItem({ label, className, children }: LabelledResultProps) {
  return (
    <div className={classNames("result-item", className)}>
      <LabelledValue label={label}>{children}</LabelledValue>
    </div>
  );
}

function LabelledValue({ label, children }: { label: ReactNode; children: ReactNode }) {
  return (
    <>
      {label !== undefined && <div className="result-label">{label}</div>}
      <div className="result-value">{children}</div>
    </>
  );
}
