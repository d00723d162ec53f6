import type { ReactNode } from "react";
import { ToolSection } from "../../frame/widgets";

interface ConverterColumnsProps {
  /** The input and its settings, in the left column. */
  readonly input: ReactNode;
  /** The right column's section label, "Result" unless given. */
  readonly resultLabel?: string;
  /** The grey line the right column shows while there is no result. */
  readonly placeholder: string;
  /** The result, or nothing yet. */
  readonly children?: ReactNode;
}

/** The converters' layout: input and settings on the left, the result on the right (one column when narrow). */
export function ConverterColumns({ input, resultLabel = "Result", placeholder, children }: ConverterColumnsProps) {
  const hasResult = children !== undefined && children !== null && children !== false;
  return (
    <div className="tool-stack">
      <div className="image-columns">
        <div className="tool-stack">{input}</div>
        <ToolSection label={resultLabel} className="image-convert-result">
          {hasResult ? (
            <div className="tool-stack">{children}</div>
          ) : (
            <p className="image-convert-placeholder">{placeholder}</p>
          )}
        </ToolSection>
      </div>
    </div>
  );
}
