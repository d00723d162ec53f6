import type { ReactNode } from "react";
import { ToolSection } from "../../frame/widgets";
import { classNames } from "../../frame/classNames";
import { usePageRunning } from "./usePageRunning";
import "./finance.css";

/** Colours a figure or a line's value takes: the family's accent, success or error. */
export type FigureTone = "accent" | "success" | "error";

interface FinancePanelsProps {
  readonly inputsLabel: string;
  readonly inputs: ReactNode;
  readonly resultsLabel: string;
  readonly results: ReactNode;
}

/**
 * The inputs panel on the left and the results panel on the right (stacked on a narrow window). The
 * results are drawn once the page runs: they are grouped in the user's locale, which the pre-rendered
 * page cannot know.
 */
export function FinancePanels({ inputsLabel, inputs, resultsLabel, results }: FinancePanelsProps) {
  const running = usePageRunning();
  return (
    <div className="tool-stack">
      <div className="finance-panels">
        <ToolSection label={inputsLabel}>{inputs}</ToolSection>
        <ToolSection label={resultsLabel}>{running && results}</ToolSection>
      </div>
    </div>
  );
}

interface HighlightBoxProps {
  readonly caption: ReactNode;
  readonly figure: ReactNode;
  readonly tone?: FigureTone;
  /** Small lines under the figure, such as a per-month amount or the ROI. */
  readonly children?: ReactNode;
}

/** The box that opens a results panel: a small caption over a large figure. */
export function HighlightBox({ caption, figure, tone = "accent", children }: HighlightBoxProps) {
  return (
    <div className="finance-highlight">
      <div className="finance-highlight-caption">{caption}</div>
      <div className={classNames("finance-highlight-figure", `finance-tone-${tone}`)}>{figure}</div>
      {children}
    </div>
  );
}

/** A line under the figure of a highlight box. */
export function HighlightNote({ tone, children }: { readonly tone?: FigureTone; readonly children: ReactNode }) {
  return <div className={classNames("finance-highlight-note", tone && `finance-tone-${tone}`)}>{children}</div>;
}

/** Label–value lines separated by thin rules. */
export function ValueLines({ children }: { readonly children: ReactNode }) {
  return <dl className="finance-lines">{children}</dl>;
}

interface ValueLineProps {
  readonly label: ReactNode;
  readonly tone?: FigureTone;
  /** Colours the label as well as the value. */
  readonly toneLabel?: boolean;
  readonly children: ReactNode;
}

export function ValueLine({ label, tone, toneLabel = false, children }: ValueLineProps) {
  const toneClass = tone && `finance-tone-${tone}`;
  return (
    <div className="finance-line">
      <dt className={classNames(toneLabel && toneClass)}>{label}</dt>
      <dd className={classNames(toneClass)}>{children}</dd>
    </div>
  );
}

/** The muted text a results panel shows while there is nothing to show. */
export function NoResult({ children }: { readonly children: ReactNode }) {
  return <p className="finance-no-result">{children}</p>;
}

/** The note that follows a field's label in a muted or the success colour: "(Optional)", "(Estimation)". */
export function LabelNote({ tone, children }: { readonly tone?: "success"; readonly children: ReactNode }) {
  return <span className={classNames("finance-label-note", tone && `finance-tone-${tone}`)}>{children}</span>;
}
