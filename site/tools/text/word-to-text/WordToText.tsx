import { ResultLine, TextResultSection } from "../../../frame/widgets";
import { useWordDocumentConversion } from "../useWordDocumentConversion";
import { WordDocumentForm } from "../WordDocumentForm";
import { describeTextCounts, readWordAsText, wordToTextTexts } from "../wordDocuments";

export default function WordToText() {
  const conversion = useWordDocumentConversion(readWordAsText, wordToTextTexts.failureMessage);
  const text = conversion.result;
  return (
    <div className="text-tool">
      <WordDocumentForm conversion={conversion} actionLabel={wordToTextTexts.actionLabel} busyLabel={wordToTextTexts.busyLabel} />
      {text !== undefined && (
        <TextResultSection
          text={text}
          rows={wordToTextTexts.resultRows}
          label={wordToTextTexts.resultHeading}
          copyLabel={wordToTextTexts.copyLabel}
          summary={<ResultLine>{describeTextCounts(text)}</ResultLine>}
        />
      )}
    </div>
  );
}
