import { useEffect, useMemo, useState } from "react";
import { ErrorLine, SecondaryButton, TextInput, ToolSection, WorkingLine } from "../../../frame/widgets";
import { CRON_PRESETS, DEFAULT_EXPRESSION, describeCron, loadCronDescriber, type CronDescriber } from "./cronExpressionGenerator";
import "../dev.css";

type DescriberState =
  | { readonly status: "loading" }
  | { readonly status: "ready"; readonly describe: CronDescriber }
  | { readonly status: "failed"; readonly message: string };

export default function CronExpressionGenerator() {
  const [expression, setExpression] = useState(DEFAULT_EXPRESSION);
  const describer = useCronDescriber();
  const blank = expression.trim() === "";
  const description = useMemo(
    () => (describer.status === "ready" && !blank ? describeCron(expression, describer.describe) : undefined),
    [describer, expression, blank],
  );

  return (
    <div className="tool-stack">
      <ToolSection label="Cron Expression">
        <TextInput
          value={expression}
          placeholder="* * * * *"
          onValueChange={setExpression}
          aria-label="Cron Expression"
          className="devutil-cron-field"
          monospace
          spellCheck={false}
          autoComplete="off"
        />
        <div className="devutil-cron-presets">
          {CRON_PRESETS.map((preset) => (
            <SecondaryButton key={preset} className="devutil-cron-preset" onClick={() => setExpression(preset)}>
              {preset}
            </SecondaryButton>
          ))}
        </div>
      </ToolSection>
      {!blank && (
        <ToolSection label="Human Readable">
          {describer.status === "loading" && <WorkingLine>Loading the cron describer...</WorkingLine>}
          {describer.status === "failed" && <ErrorLine>❌ {describer.message}</ErrorLine>}
          {description !== undefined &&
            (description.ok ? (
              <div className="result-display devutil-cron-description">{description.description}</div>
            ) : (
              <ErrorLine>❌ {description.message}</ErrorLine>
            ))}
        </ToolSection>
      )}
    </div>
  );
}

/** The describer library, loaded once the page opens. */
function useCronDescriber(): DescriberState {
  const [state, setState] = useState<DescriberState>({ status: "loading" });
  useEffect(() => {
    let current = true;
    loadCronDescriber().then(
      (describe) => current && setState({ status: "ready", describe }),
      (error: unknown) =>
        current &&
        setState({
          status: "failed",
          message: `The cron describer could not be loaded: ${error instanceof Error ? error.message : String(error)}`,
        }),
    );
    return () => {
      current = false;
    };
  }, []);
  return state;
}
