import { ButtonTextTool } from "../ButtonTextTool";
import { htmlToMarkdown, htmlToMarkdownTexts } from "./htmlToMarkdown";

export default function HtmlToMarkdown() {
  return (
    <ButtonTextTool
      inputLabel={htmlToMarkdownTexts.inputHeading}
      inputRows={htmlToMarkdownTexts.inputRows}
      placeholder={htmlToMarkdownTexts.placeholder}
      actionLabel={htmlToMarkdownTexts.convertLabel}
      run={(html) => ({ text: htmlToMarkdown(html) })}
      resultRows={htmlToMarkdownTexts.resultRows}
      resultLabel={htmlToMarkdownTexts.resultHeading}
      copyLabel={htmlToMarkdownTexts.copyLabel}
      monospace
    />
  );
}
