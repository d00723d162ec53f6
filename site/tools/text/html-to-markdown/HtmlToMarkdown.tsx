import { useState } from "react";
import { PrimaryButton } from "../../../frame/widgets";
import { TextInputSection } from "../TextInputSection";
import { TextResultSection } from "../TextResultSection";
import { htmlToMarkdown, htmlToMarkdownTexts } from "./htmlToMarkdown";

export default function HtmlToMarkdown() {
  const [html, setHtml] = useState("");
  const [markdown, setMarkdown] = useState<string>();

  return (
    <div className="text-tool">
      <TextInputSection
        label={htmlToMarkdownTexts.inputHeading}
        rows={htmlToMarkdownTexts.inputRows}
        placeholder={htmlToMarkdownTexts.placeholder}
        value={html}
        onValueChange={setHtml}
        monospace
      />
      <PrimaryButton onClick={() => setMarkdown(htmlToMarkdown(html))}>{htmlToMarkdownTexts.convertLabel}</PrimaryButton>
      {markdown !== undefined && (
        <TextResultSection
          text={markdown}
          rows={htmlToMarkdownTexts.resultRows}
          label={htmlToMarkdownTexts.resultHeading}
          copyLabel={htmlToMarkdownTexts.copyLabel}
          monospace
        />
      )}
    </div>
  );
}
