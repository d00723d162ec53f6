import { useState } from "react";
import { PrimaryButton, Select, TextInputSection, WorkingLine } from "../../../frame/widgets";
import { useStoppableJob } from "../../kits/useStoppableJob";
import { ConversionError, OutputSection } from "../dataFormats/DataSections";
import "../dev.css";
import { runSqlFormatting } from "./runSqlFormatting";
import { SQL_DIALECTS, type SqlDialect } from "./sqlFormatter";

export default function SqlFormatter() {
  const [input, setInput] = useState("");
  const [dialect, setDialect] = useState<SqlDialect>("sql");
  const [output, setOutput] = useState("");
  const [error, setError] = useState<string>();
  const work = useStoppableJob();

  const format = () => {
    if (input.trim() === "") return;
    setError(undefined);
    void work.start(async (signal) => {
      const outcome = await runSqlFormatting(input, dialect, signal);
      if (outcome === undefined || signal.aborted) return;
      if (outcome.ok) setOutput(outcome.text);
      else setError(outcome.message);
    });
  };

  return (
    <div className="tool-stack">
      <TextInputSection
        monospace
        label="SQL Input"
        rows={8}
        placeholder="SELECT * FROM users WHERE id = 1"
        value={input}
        onValueChange={setInput}
      />
      <div className="devcode-sql-row">
        <Select value={dialect} options={SQL_DIALECTS} onValueChange={setDialect} aria-label="SQL dialect" />
        <PrimaryButton busy={work.running} busyLabel="Formatting..." onClick={format}>
          Format SQL
        </PrimaryButton>
      </div>
      {work.running && <WorkingLine onStop={work.stop}>Formatting the SQL...</WorkingLine>}
      {error !== undefined && <ConversionError>{`❌ ${error}`}</ConversionError>}
      {output !== "" && <OutputSection label="Formatted Output" text={output} rows={10} copyLabel="Copy SQL" />}
    </div>
  );
}
