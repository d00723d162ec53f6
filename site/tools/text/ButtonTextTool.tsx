import { useState, type ReactNode } from "react";
import { PrimaryButton, TextInputSection, TextResultSection } from "../../frame/widgets";

export interface ButtonToolResult {
  readonly text: string;
  /** A line shown above the result, such as a count of changes. */
  readonly summary?: ReactNode;
}

interface ButtonTextToolProps {
  /** The input section's heading; "Input" unless given. */
  readonly inputLabel?: string;
  readonly inputRows: number;
  readonly placeholder: string;
  /** The tool's option sections, between the input and the button. */
  readonly options?: ReactNode;
  readonly actionLabel: string;
  /** Computes the result from the input as it is when the button is pressed. */
  readonly run: (input: string) => ButtonToolResult;
  readonly resultRows: number;
  readonly resultLabel?: string;
  readonly copyLabel?: string;
  /** Input and result in a fixed-width font, for code. */
  readonly monospace?: boolean;
}

/** A text tool that works on its input when its button is pressed and shows the result below. */
export function ButtonTextTool({
  inputLabel = "Input",
  inputRows,
  placeholder,
  options,
  actionLabel,
  run,
  resultRows,
  resultLabel,
  copyLabel,
  monospace,
}: ButtonTextToolProps) {
  const [input, setInput] = useState("");
  const [result, setResult] = useState<ButtonToolResult>();

  return (
    <div className="text-tool">
      <TextInputSection
        label={inputLabel}
        rows={inputRows}
        placeholder={placeholder}
        value={input}
        onValueChange={setInput}
        monospace={monospace}
      />
      {options}
      <PrimaryButton onClick={() => setResult(run(input))}>{actionLabel}</PrimaryButton>
      {result !== undefined && (
        <TextResultSection
          text={result.text}
          rows={resultRows}
          label={resultLabel}
          copyLabel={copyLabel}
          summary={result.summary}
          monospace={monospace}
        />
      )}
    </div>
  );
}
