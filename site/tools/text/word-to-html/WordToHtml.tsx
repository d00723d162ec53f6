import { TextResultSection, ToolSection } from "../../../frame/widgets";
import { HtmlPreview } from "../HtmlPreview";
import { useWordDocumentConversion } from "../useWordDocumentConversion";
import { WordDocumentForm } from "../WordDocumentForm";
import { readWordAsHtml, wordToHtmlTexts } from "../wordDocuments";

export default function WordToHtml() {
  const conversion = useWordDocumentConversion(readWordAsHtml, wordToHtmlTexts.failureMessage);
  const html = conversion.result;
  return (
    <div className="text-tool">
      <WordDocumentForm conversion={conversion} actionLabel={wordToHtmlTexts.actionLabel} busyLabel={wordToHtmlTexts.busyLabel} />
      {html !== undefined && (
        <>
          <TextResultSection
            text={html}
            rows={wordToHtmlTexts.resultRows}
            label={wordToHtmlTexts.resultHeading}
            copyLabel={wordToHtmlTexts.copyLabel}
            monospace
          />
          <ToolSection label={wordToHtmlTexts.previewHeading}>
            <HtmlPreview html={html} />
          </ToolSection>
        </>
      )}
    </div>
  );
}
