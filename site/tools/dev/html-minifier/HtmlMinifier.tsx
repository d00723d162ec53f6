import { useState } from "react";
import { CopyButton, PrimaryButton, ResultLine, ResultTextArea, TextInputSection, ToolSection } from "../../../frame/widgets";
import { minifyStatisticsLine } from "../rewriting/minifyStatistics";
import { minifyHtml } from "./htmlMinifier";
import "../dev.css";

interface Minified {
  readonly text: string;
  /** The statistics of the press that made the text, kept while the input is edited afterwards. */
  readonly statistics: string;
}

export default function HtmlMinifier() {
  const [input, setInput] = useState("");
  const [minified, setMinified] = useState<Minified>({ text: "", statistics: "" });

  const minify = () => {
    if (input === "") return;
    const text = minifyHtml(input);
    setMinified({ text, statistics: minifyStatisticsLine(input.length, text.length) });
  };

  return (
    <div className="tool-stack">
      <TextInputSection label="HTML Input" rows={10} placeholder="<html>...</html>" value={input} onValueChange={setInput} monospace />
      <PrimaryButton onClick={minify}>Minify HTML</PrimaryButton>
      {minified.text !== "" && (
        <ToolSection label="Minified Output">
          <ResultTextArea text={minified.text} rows={10} monospace aria-label="Minified Output" />
          <ResultLine className="devbeaut-statistics">{minified.statistics}</ResultLine>
          <CopyButton text={minified.text}>Copy HTML</CopyButton>
        </ToolSection>
      )}
    </div>
  );
}
