import { useState, type ReactNode } from "react";
import { PrimaryButton, TextInputSection, WorkingLine } from "../../../frame/widgets";
import { useStoppableJob } from "../../kits/useStoppableJob";
import "../dev.css";
import { ConversionError, OutputSection } from "./DataSections";
import type { DataJob } from "./dataJobs";
import type { ConversionOutcome } from "./outcome";
import { runConversion } from "./runConversion";

export interface ConverterPageProps {
  readonly inputLabel: string;
  readonly placeholder: string;
  /** Sections between the input and the button, such as a name field. */
  readonly options?: ReactNode;
  readonly actionLabel: string;
  /**
   * The conversion of the input as it is when the button is pressed: a job that a long input hands to a
   * worker, or a conversion that needs the page's DOM.
   */
  readonly conversion: { readonly job: (input: string) => DataJob } | { readonly onPage: (input: string) => ConversionOutcome };
  /**
   * "keep": blank input does nothing and a failure leaves the last output; "clear": each press clears the
   * output and the error first.
   */
  readonly onPress: "keep" | "clear";
  /** Put before the message of a failure. */
  readonly errorPrefix: string;
  readonly outputLabel: string;
  readonly outputRows: number;
  readonly copyLabel: string;
}

/** A converter page: input, the button, the error box and the output with its copy button. */
export function ConverterPage(props: ConverterPageProps) {
  const [input, setInput] = useState("");
  const [output, setOutput] = useState("");
  const [error, setError] = useState<string>();
  const work = useStoppableJob();

  const convert = () => {
    if (props.onPress === "keep" && input.trim() === "") return;
    if (props.onPress === "clear") {
      setOutput("");
      setError(undefined);
    }
    void work.start(async (signal) => {
      const outcome =
        "onPage" in props.conversion
          ? props.conversion.onPage(input)
          : await runConversion(props.conversion.job(input), signal);
      if (outcome === undefined || signal.aborted) return;
      if (outcome.ok) {
        setOutput(outcome.text);
        setError(undefined);
      } else {
        setError(outcome.message);
      }
    });
  };

  return (
    <div className="tool-stack">
      <TextInputSection
        monospace
        label={props.inputLabel}
        rows={10}
        placeholder={props.placeholder}
        value={input}
        onValueChange={setInput}
      />
      {props.options}
      <PrimaryButton busy={work.running} busyLabel="Converting..." onClick={convert}>
        {props.actionLabel}
      </PrimaryButton>
      {work.running && <WorkingLine onStop={work.stop}>Converting...</WorkingLine>}
      {error !== undefined && <ConversionError>{props.errorPrefix + error}</ConversionError>}
      {output !== "" && (
        <OutputSection label={props.outputLabel} text={output} rows={props.outputRows} copyLabel={props.copyLabel} />
      )}
    </div>
  );
}
