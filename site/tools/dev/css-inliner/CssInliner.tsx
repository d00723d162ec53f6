import { useState } from "react";
import { PrimaryButton, TextInputSection, TextResultSection } from "../../../frame/widgets";
import { inlineCss } from "./cssInliner";

export default function CssInliner() {
  const [html, setHtml] = useState("");
  const [css, setCss] = useState("");
  const [result, setResult] = useState<string>();

  return (
    <div className="tool-stack">
      <TextInputSection label="HTML" rows={8} placeholder="<div class='header'>...</div>" value={html} onValueChange={setHtml} monospace />
      <TextInputSection
        label="CSS"
        rows={6}
        placeholder=".header { color: red; font-size: 16px; }"
        value={css}
        onValueChange={setCss}
        monospace
      />
      <PrimaryButton onClick={() => setResult(inlineCss(html, css))}>Inline CSS</PrimaryButton>
      {result !== undefined && <TextResultSection text={result} rows={8} monospace />}
    </div>
  );
}
