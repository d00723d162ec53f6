import type { ReactNode } from "react";
import { SecondaryButton } from "./Buttons";

/** The one red line that says why a tool's action failed. */
export function ErrorLine({ children }: { readonly children: ReactNode }) {
  return (
    <p className="tool-error" role="alert">
      {children}
    </p>
  );
}

interface WorkingLineProps {
  /** What is being done, such as "Finding the factors...". */
  readonly children: ReactNode;
  /** Offers a "Stop" button that calls this. */
  readonly onStop?: () => void;
}

/** Shown while a long action runs: a spinner, what it is doing and, where it can be stopped, "Stop". */
export function WorkingLine({ children, onStop }: WorkingLineProps) {
  return (
    <div className="working-line" role="status">
      <span className="working-spinner" aria-hidden="true" />
      <span>{children}</span>
      {onStop !== undefined && <SecondaryButton onClick={onStop}>Stop</SecondaryButton>}
    </div>
  );
}
