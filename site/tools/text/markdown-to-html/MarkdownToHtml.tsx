import { useState } from "react";
import { PrimaryButton, TextInputSection } from "../../../frame/widgets";
import { HtmlResultTabs } from "./HtmlResultTabs";
import { markdownToHtml, markdownToHtmlTexts } from "./markdownToHtml";

export default function MarkdownToHtml() {
  const [markdown, setMarkdown] = useState("");
  const [html, setHtml] = useState<string>();

  return (
    <div className="text-tool">
      <TextInputSection
        label={markdownToHtmlTexts.inputHeading}
        rows={markdownToHtmlTexts.inputRows}
        placeholder={markdownToHtmlTexts.placeholder}
        value={markdown}
        onValueChange={setMarkdown}
        monospace
      />
      <PrimaryButton onClick={() => setHtml(markdownToHtml(markdown))}>{markdownToHtmlTexts.convertLabel}</PrimaryButton>
      {html !== undefined && <HtmlResultTabs html={html} />}
    </div>
  );
}
